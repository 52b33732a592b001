/*
 * Builds the ads' screen objects in code and returns pointers to the two components that drive
 * them. BuildAdsCanvas makes the canvas first, then each builder adds a full-screen child,
 * attaches its component there and fills in the component's fields with the widgets it will change
 * later. Cover supplies the full-screen image that both overlays rest on.
 */
#include "services/ads_canvas.h"

#include "platform/art_palette.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/ui_builder.h"
#include "services/house_ad_card.h"
#include "services/loading_ui.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

using platform::GameObject;
namespace P = platform::Palette;
namespace ui = platform::ui;
using ui_style::kBottom, ui_style::kCenter, ui_style::kTop;

// A screen that takes every tap, so nothing under it is pressed while it shows.
GameObject* Cover(const char* name, GameObject* parent, platform::Color color) {
  GameObject* cover = ui_style::Stretch(name, parent);
  // Sliced, so the square's soft rim stays a few pixels wide instead of stretching inwards.
  ui::AddImage(cover, "square", color, platform::ImageType::Sliced);
  return cover;
}

// The component sits on the root and its overlay is a child, so hiding the overlay leaves the
// component's own object active.
LoadingUI* BuildLoading(GameObject* canvas) {
  GameObject* root = ui_style::Stretch("LoadingUI", canvas);
  auto* loading = root->AddComponent<LoadingUI>();
  loading->overlay = Cover("Overlay", root, P::kShadow);
  GameObject* box = ui::Place(ui::Object("Box", loading->overlay), kCenter, {0, 0}, {860, 300});
  ui::AddImage(box, "panel_frame", platform::Color::white(), platform::ImageType::Sliced);
  ui_style::Icon(box, "icon_hourglass", {0, 0.5f}, {50, 0}, 130);
  // The text below is 600 wide and centred 80 right of the middle, so it starts 210 units from the
  // left edge of the 860-wide box. The icon has to fit in that strip.
  loading->message = ui_style::LocalizedText(box, "Message", kCenter, {80, 0}, {600, 240}, 44,
                                             P::kInk, platform::FontFace::Bold);
  loading->message->localizedString.SetReference("UI", "ad_loading");
  return loading;
}

HouseAdCard* BuildCard(GameObject* canvas) {
  GameObject* holder = ui_style::Stretch("HouseAd", canvas);
  auto* card = holder->AddComponent<HouseAdCard>();
  card->root = Cover("Screen", holder, P::kBackdrop);
  GameObject* panel = ui::Place(ui::Object("Card", card->root), kCenter, {0, -40}, {940, 1500});
  card->close = ui_style::DressPanel(panel, "house_ad_title", ui_style::CloseCross::kShown);
  // Anchored at the top, so positions are of the top edges.
  GameObject* art = ui::Place(ui::Object("Art", panel), kTop, {0, -190}, {460, 460});
  card->icon = ui::AddImage(art, "icon_star");
  card->icon->preserveAspect = true;
  // The picture and the ribbon are decoration and must not take taps.
  card->icon->raycastTarget = false;
  // Measured down from the panel's top, the art covers 190 to 650, the headline 700 to 830 and the
  // body 860 to 1160. The ribbon hangs from the bottom edge and covers 1280 to 1410 of the 1500,
  // which leaves 120 units below the body.
  card->headline = ui_style::LocalizedText(panel, "Headline", kTop, {0, -700}, {840, 130}, 68,
                                           P::kInk, platform::FontFace::Bold);
  card->body = ui_style::LocalizedText(panel, "Body", kTop, {0, -860}, {820, 300}, 46, P::kInkSoft);
  GameObject* ribbon = ui::Place(ui::Object("Countdown", panel), kBottom, {0, 90}, {800, 130});
  ui::AddImage(ribbon, "button_blue", platform::Color::white(), platform::ImageType::Sliced)
      ->raycastTarget = false;
  card->countdown = ui_style::LocalizedText(ribbon, "Text", kCenter, {0, 6}, {760, 110}, 50,
                                            platform::Color::white(), platform::FontFace::Bold);
  return card;
}

}  // namespace

AdsOverlays BuildAdsCanvas() {
  GameObject* canvas = ui::ScreenCanvas("AdsCanvas", kAdsCanvasOrder);
  platform::DontDestroyOnLoad(canvas);
  // Opened on the scene the canvas belongs to after the call above, and alive until the return, so
  // both builders run inside it.
  platform::Scene::BuildScope build(*canvas->scene());
  AdsOverlays overlays;
  overlays.loading = BuildLoading(canvas);
  overlays.card = BuildCard(canvas);
  return overlays;
}
