/*
 * Assembles the rating window in code and hands RateUsUI the references it works with: the page
 * address, the stars and the confirm button. Nothing is wired to clicks here; RateUsUI adds its
 * listeners at INIT, so the lists must be filled by then.
 */
#include "progression/rate_us_templates.h"

#include "platform/art_palette.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui_builder.h"
#include "progression/rate_us_ui.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/two_state_helpers.h"
#include "ui/ui_style.h"

namespace {

using platform::GameObject;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr int kStars = 5;
constexpr float kStarSize = 130, kStarStep = 150;

// A broken or missing asset leaves the prompt without a page; confirming then says so in the log.
std::string StoreUrl() {
  try {
    const platform::Json json = platform::Resources::LoadJson(kRateUsSettings);
    const platform::ContentReader reader(json, platform::Resources::FileNameFor(kRateUsSettings));
    return reader.Get<std::string>("storeUrl");
  } catch (const platform::ContentError& e) {
    platform::Log::Error(e.what());
    return "";
  }
}

// Fills starImages and btnStars in step, left to right. RateUsUI uses the position in these lists
// as the star's number, so the order must be kept and both lists must grow together.
void Stars(GameObject* contents, RateUsUI* popup) {
  GameObject* row = ui::Place(ui::Object("Stars", contents), kCenter, {0, -20}, {800, 160});
  for (int i = 0; i < kStars; ++i) {
    // Centres the row on its parent: five stars at a step of 150 sit at -300, -150, 0, 150 and
    // 300. At 130 wide they leave gaps of 20 and span 730 of the row's 800.
    const float x = (static_cast<float>(i) - (kStars - 1) / 2.f) * kStarStep;
    GameObject* star = ui::Place(ui::Object("Star" + std::to_string(i + 1), row), kCenter, {x, 0},
                                 {kStarSize, kStarSize});
    // Stars start out lit, which matches the popup's starting rate of 5.
    platform::Image* image = ui::AddImage(star, "star");
    image->preserveAspect = true;
    auto* look = star->AddComponent<ImageStats>();
    look->icon = image;
    look->enableSpriteChanges = platform::Graphics::GetSprite("star");
    look->disableSpriteChanges = platform::Graphics::GetSprite("star_empty");
    popup->starImages.push_back(look);
    popup->btnStars.push_back(star->AddComponent<RateStarButton>());
  }
}

}  // namespace

RateUsUI* BuildRateUsUI(GameObject* parent) {
  // Must stay open until the function returns, so that the components wake with their references
  // set.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* root = Stretch("RateUsUI", parent);
  auto* popup = Window<RateUsUI>(root, {900, 700}, "rate_us_title");
  popup->storeUrl = StoreUrl();
  LocalizeEvent* text =
      LocalizedText(popup->contents, "Text", kTop, {0, -170}, {780, 150}, 44, P::kInk);
  text->localizedString.SetReference("UI", "rate_us_text");
  Stars(popup->contents, popup);
  auto* rate = Button<ButtonAnimationClick>(popup->contents, "Rate", "button_green", kBottom,
                                            {0, 80}, {400, 140});
  Caption(rate->gameObject(), "rate_us_button", 56, kCenter, {0, 6}, {360, 100});
  popup->rateUsBtn = rate;
  return popup;
}
