/*
 * Builds the offline revenue window in code and hands its changing parts to OfflineRevenueUI.
 * AttachOfflineRevenue makes a separate canvas and BuildOfflineRevenueUI does the rest under a
 * given parent: the window first, then the time bar, the amount and the buttons, which hang on the
 * window's contents. The collect button becomes the popup's close button and the other goes to
 * x2RewardBtn. Amount and time texts start empty, and no press is handled here.
 */
#include "progression/offline_revenue_templates.h"

#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/ui_builder.h"
#include "progression/offline_revenue_ui.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kWhite = Color::white();
// Above the HUD's canvas (its coins fly there after the window has gone), below the loader's.
constexpr int kCanvasOrder = 10;
constexpr float kWidth = 900, kHeight = 860;
constexpr float kBarWidth = 720;

// No close cross: collecting is how the window closes (the collect button, or the background).
PopupSmoothShow* OfflineWindow(GameObject* root) {
  auto* popup = ui_style::Window<PopupSmoothShow>(root, {kWidth, kHeight}, "offline_title",
                                                  CloseCross::kNone);
  popup->popupType = PopupType::OFFLINE;
  return popup;
}

// The time away over the cap: "1H 20M / 2H 00M" on the bar.
void TimeAway(GameObject* contents, OfflineRevenueUI* offline) {
  GameObject* row = ui::Place(ui::Object("TimeAway", contents), kTop, {0, -110}, {820, 230});
  ui::AddImage(row, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  Icon(row, "icon_hourglass", kTopLeft, {70, -60}, 96);
  Caption(row, "offline_time_away", 44, kTop, {0, -60}, {560, 70});
  GameObject* track = ui::Place(ui::Object("Bar", row), kBottom, {0, 30}, {kBarWidth, 76});
  ui::AddImage(track, "bar_track", kWhite, platform::ImageType::Sliced);
  GameObject* fill = ui::Object("Fill", track);
  // The inset of 6 on each side keeps a full bar inside the track's border: 720 by 76 leaves 708
  // by 64.
  ui::Rect(fill)->Stretch(6, 6, 6, 6);
  ui::AddImage(fill, "bar_fill", P::kGreen, platform::ImageType::Sliced);
  auto* bar = track->AddComponent<BarScaleAnimation>();
  bar->fillObject = fill;
  offline->timeBar = bar;
  // On the track, not the fill, so the text does not scale with it.
  offline->currentTimeTxt =
      Bold(track, "", 40, kCenter, {-180, 2}, {280, 64}, platform::TextAnchor::MiddleRight);
  // The slash sits at the centre with the times 180 to either side. They are aligned towards it,
  // the left one to the right and the right one to the left, so both stay close to it whatever
  // their length.
  Bold(track, "/", 40, kCenter, {0, 2}, {40, 64});
  offline->maxTimeTxt =
      Bold(track, "", 40, kCenter, {180, 2}, {280, 64}, platform::TextAnchor::MiddleLeft);
}

void Amount(GameObject* contents, OfflineRevenueUI* offline) {
  Caption(contents, "offline_earned", 40, kTop, {0, -380}, {800, 64});
  platform::Text* gold = Bold(contents, "", 120, kTop, {0, -470}, {800, 160});
  offline->goldRewardTxt = gold;
}

ButtonAnimationBase* Buttons(GameObject* contents, OfflineRevenueUI* offline) {
  // Offsets of -200 and 200 with a width of 360 leave 40 between the two buttons.
  auto* collect = Button<ButtonAnimationClick>(contents, "Collect", "button_green", kBottom,
                                               {-200, 70}, {360, 140});
  Caption(collect->gameObject(), "collect", 56, kCenter, {0, 6}, {320, 100});
  auto* x2 =
      Button<SpringyButtonAnimation>(contents, "X2", "button_blue", kBottom, {200, 70}, {360, 140});
  Icon(x2->gameObject(), "icon_ad", kLeft, {30, 6}, 90);
  Caption(x2->gameObject(), "x2", 64, kCenter, {40, 6}, {220, 100});
  offline->x2RewardBtn = x2;
  // Over the x2 button: doubling is the news.
  GameObject* arrow = Icon(x2->gameObject(), "arrow_down", kTop, {0, 70}, 80);
  arrow->AddComponent<platform::CanvasGroup>();
  offline->noti = arrow->AddComponent<Noti>();
  // Returned, not stored in offline, because the caller makes it the popup's close button.
  return collect;
}

}  // namespace

OfflineRevenueUI* BuildOfflineRevenueUI(GameObject* parent) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* root = Stretch("OfflineRevenueUI", parent);
  auto* offline = root->AddComponent<OfflineRevenueUI>();
  // The popup gets an object of its own below the root, so hiding Window alone leaves the object
  // that carries OfflineRevenueUI active.
  GameObject* windowRoot = Stretch("Window", root);
  PopupSmoothShow* window = OfflineWindow(windowRoot);
  offline->offlineRewardPopup = window;
  TimeAway(window->contents, offline);
  Amount(window->contents, offline);
  // The contents must exist before the buttons can be placed on them, so close is wired last,
  // after the window itself is built.
  window->close = Buttons(window->contents, offline);
  return offline;
}

OfflineRevenueUI* AttachOfflineRevenue() {
  GameObject* canvas = ui::ScreenCanvas("OfflineCanvas", kCanvasOrder);
  return BuildOfflineRevenueUI(canvas);
}
