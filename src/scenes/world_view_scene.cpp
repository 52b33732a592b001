/*
 * Builds two windows of the play scene from code: a scrolling list of maps and a grid of look
 * cards. AttachWorldView registers the row builder under a template name, creates the list window
 * and hands it the scroller, the row parent and the row measurements. The windows hold no pointers
 * to each other: the button above the list and the looks window meet through one event channel
 * looked up by the same key. Rows are not made here; the list window receives the template's name
 * instead.
 */
#include "scenes/world_view_scene.h"

#include <string>

#include "core/channel_assets.h"
#include "maps/build_level_ui.h"
#include "maps/build_skin_ui.h"
#include "maps/camera_scroll.h"
#include "maps/level_build_element.h"
#include "maps/map_stats.h"
#include "maps/open_world_main_ui.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/two_state_helpers.h"
#include "ui/ui_style.h"
#include "ui/vertical_stack.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Vector2 kWindow{960, 1560};
constexpr Vector2 kView{900, 1220};
// With the padding above, row n ends at 14 + n * 190 + (n - 1) * 18. Five rows end at 1036, inside
// the 1220 view; six end at 1244 and need scrolling.
constexpr float kRowWidth = 860, kRowHeight = 190, kRowSpacing = 18, kListPadding = 14;
// Reference units a frame: fast enough to follow a finger, slow enough to read as a drag.
constexpr float kScrollStep = 90;

// The template's builder. It fills the LevelBuildElement's fields as it creates the parts, so a
// part added here without its field stays out of that component's reach.
GameObject* BuildRow(GameObject* parent) {
  GameObject* root = ui::Place(ui::Object(kLevelBuildElementTemplate, parent), kTop, {0, 0},
                               {kRowWidth, kRowHeight});
  auto* row = root->AddComponent<LevelBuildElement>();
  GameObject* card = ui::Place(ui::Object("Card", root), kCenter, {0, 0}, {kRowWidth, kRowHeight});
  // The row's panels let the pointer through, so a drag that starts on them can reach the view's
  // transparent image behind.
  ui::AddImage(card, "panel_well", Color::white(), platform::ImageType::Sliced)->raycastTarget =
      false;
  row->card = card;

  GameObject* frame = ui::Place(ui::Object("IconFrame", card), kLeft, {24, 0}, {150, 150});
  ui::AddImage(frame, "panel", Color::white(), platform::ImageType::Sliced)->raycastTarget = false;
  row->icon = Icon(frame, "icon_lock", kCenter, {0, 0}, 120)->GetComponent<platform::Image>();

  row->numberLocalizeEvent =
      LocalizedText(card, "Number", kLeft, {196, 40}, {360, 56}, 34, P::kInkSoft);
  row->numberLocalizeEvent->SetReferenceWithVariables("UI", "world_map_number");
  row->nameLocalizeEvent = LocalizedText(card, "Name", kLeft, {196, -22}, {400, 80}, 42, P::kInk,
                                         platform::FontFace::Bold);
  row->nameLocalizeEvent->SetReferenceWithVariables("UI", "world_map_name");

  GameObject* badge = ui::Place(ui::Object("State", card), kRight, {-24, 0}, {230, 90});
  row->stateBadge = ui::AddImage(badge, "panel", P::kInkSoft, platform::ImageType::Sliced);
  row->stateBadge->raycastTarget = false;
  row->stateLocalizeEvent = Caption(badge, "world_locked", 36, kCenter, {0, 2}, {210, 76});
  row->currentMark = Icon(card, "icon_star", kTopRight, {-8, 18}, 64);
  // Built hidden, so a fresh row carries no star until its mark is switched on.
  row->currentMark->SetActive(false);
  return root;
}

// The gem balance, in the house counter's look, above the list.
void GemCounter(GameObject* contents) {
  GameObject* pill = ui::Place(ui::Object("Gems", contents), kTop, {0, -112}, {300, 92});
  ui::AddImage(pill, "panel", Color{0.16f, 0.09f, 0.05f, 0.55f}, platform::ImageType::Sliced)
      ->raycastTarget = false;
  Icon(pill, "gem", kLeft, {10, 0}, 80);
  auto* counter = pill->AddComponent<OpenWorldMainUI>();
  counter->diamondTxt =
      Bold(pill, "0", 46, kLeft, {100, 2}, {180, 80}, platform::TextAnchor::MiddleLeft);
}

constexpr Vector2 kSkinWindow{960, 1320}, kCard{270, 300};
// Steps are the card size plus a gap of 20: 270 + 20 across and 300 + 20 down.
constexpr float kCardStepX = 290, kCardStepY = 320;
constexpr int kCardColumns = 3;

// The looks window: a card per map slot of a group, three to a line under a line of text.
void SkinWindow(GameObject* canvas) {
  GameObject* root = ui::Object("MapLooks", canvas);
  auto* looks = Window<BuildSkinUI>(root, kSkinWindow, "world_looks_title");
  // The same key as in LooksButton; with different keys the click would not reach this window.
  looks->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenBuildSkinChannel);
  LocalizedText(looks->contents, "Note", kTop, {0, -120}, {820, 110}, 34, P::kInkSoft)
      ->localizedString.SetReference("UI", "world_looks_note");
  for (int i = 0; i < MapStats::kMapSlots; ++i) {
    const int column = i % kCardColumns, line = i / kCardColumns;
    GameObject* card = ui::Place(ui::Object("Card" + std::to_string(i + 1), looks->contents), kTop,
                                 {(column - 1) * kCardStepX, -250 - line * kCardStepY}, kCard);
    ui::AddImage(card, "panel_well", Color::white(), platform::ImageType::Sliced)->raycastTarget =
        false;
    SkinCard skin;
    skin.root = card;
    skin.look = Icon(card, "icon_lock", kTop, {0, -24}, 190)->AddComponent<ImageArrayStats>();
    skin.look->icon = skin.look->gameObject()->GetComponent<platform::Image>();
    skin.name = LocalizedText(card, "Name", kBottom, {0, 12}, {250, 76}, 32, P::kInk,
                              platform::FontFace::Bold);
    skin.name->SetReferenceWithVariables("UI", "world_map_name");
    // Pushed in slot order, so entry i is the object named Card i + 1. The fields are filled first
    // because the list takes the card as it is now.
    looks->levelBuildBtns.push_back(skin);
  }
}

// Beside the gem counter: opens the looks window over the list.
void LooksButton(GameObject* contents) {
  auto* button = Button<ButtonAnimationClick>(contents, "Looks", "button_blue", kTopRight,
                                              {-40, -112}, {250, 92});
  Caption(button->gameObject(), "world_looks", 36, kCenter, {0, 4}, {230, 80});
  button->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kOpenBuildSkinChannel);
}

}  // namespace

BuildLevelUI* AttachWorldView(GameObject* canvas) {
  // Lives until the function returns, so it also spans the SkinWindow call at the end.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  // The template registry is process-wide and outlasts a scene, so a later attach finds the name
  // already there and skips registering.
  if (!platform::Templates::Has(kLevelBuildElementTemplate)) {
    platform::Templates::Register(kLevelBuildElementTemplate, BuildRow);
  }
  GameObject* root = ui::Object("WorldView", canvas);
  auto* popup = Window<BuildLevelUI>(root, kWindow, "world_title");
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenWorldViewChannel);
  popup->levelBuildElementTemplate = kLevelBuildElementTemplate;
  GemCounter(popup->contents);
  LooksButton(popup->contents);

  GameObject* view = ui::Place(ui::Object("List", popup->contents), kBottom, {0, 40}, kView);
  // Cuts the rows at the view's edges; without it a long list would draw over the rest of the
  // window.
  view->AddComponent<platform::Mask>();
  // Transparent, but over the interface: a drag on the list is not a tap on the map.
  ui::AddImage(view, "square", Color{1, 1, 1, 0});
  // Zero height, as there are no rows yet. The Top and Bottom markers are anchored to its edges,
  // so they start level and move apart once it is given a height.
  GameObject* content = ui::Place(ui::Object("Content", view), kTop, {0, 0}, {kView.x, 0});
  auto* scroll = content->AddComponent<CameraScroll>();
  scroll->viewport = ui::Rect(view);
  scroll->maxStep = kScrollStep;
  scroll->maxBackground = ui::Place(ui::Object("Top", content), kTop, {0, 0}, {10, 10});
  scroll->minBackground = ui::Place(ui::Object("Bottom", content), kBottom, {0, 0}, {10, 10});
  scroll->SetEnabled(false);
  GameObject* rows =
      ui::Place(ui::Object("Rows", content), kTop, {0, -kListPadding}, {kRowWidth, 10});
  // The same spacing goes to the popup below. Change both together, or the popup's figures will no
  // longer match where the stack puts the rows.
  rows->AddComponent<VerticalStack>()->spacing = kRowSpacing;

  popup->scroll = scroll;
  popup->rowParent = rows;
  popup->rowHeight = kRowHeight;
  popup->rowSpacing = kRowSpacing;
  popup->listPadding = kListPadding;
  SkinWindow(canvas);  // after the list, so it draws over it
  return popup;
}
