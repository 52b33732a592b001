/*
 * Builds three reward pieces in code: the visitor button with its gift window, the pot button with
 * a progress bar, and the banner for a newly unlocked map. Each builder opens a build scope on the
 * active scene, stretches a layer under the given parent, puts the controlling component on it,
 * then makes the visuals and stores their pointers in that component. The two buttons are handed
 * back hidden.
 */
#include "progression/gift_templates.h"

#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/ui_builder.h"
#include "platform/ui_particle.h"
#include "progression/intro_unlock_ui.h"
#include "progression/random_reward.h"
#include "progression/unlock_reward.h"
#include "ui/alpha_hit.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/particle_effects.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kWhite = Color::white();
// Off the left edge, the waiting spot over the floor, off the right edge (top-left anchored).
constexpr Vector2 kVisitorRest{-200, -1020}, kVisitorWait{300, -980}, kVisitorEnd{1300, -860};
constexpr float kVisitorSize = 190;
// The pot sits in the left column, under the marketing button's place.
constexpr Vector2 kPotPos{20 + 66, -650 - 196 * 2 - 66};

// The style is copied into main and the system is returned, so a caller can still adjust it, as
// the banner does when it turns looping off.
platform::ParticleSystem* Burst(GameObject* parent, const char* name, Vector2 pos,
                                platform::ParticleStyle style) {
  GameObject* o = ui::Place(ui::Object(name, parent), kCenter, pos, {10, 10});
  o->AddComponent<platform::UIParticle>();
  auto* particles = o->AddComponent<platform::ParticleSystem>();
  particles->main = style;
  return particles;
}

GameObject* Point(GameObject* parent, const char* name, Vector2 pos) {
  return ui::Place(ui::Object(name, parent), kTopLeft, pos, {10, 10});
}

// Needs the visitor component to exist already, because it stores the amount text, the claim
// button, the ad icon and the popup there. The window hangs under another parent, so these
// pointers are what ties the two together.
void GiftWindow(GameObject* popupParent, RandomReward* visitor) {
  GameObject* root = Stretch("VisitorGift", popupParent);
  auto* popup = Window<PopupSmoothShow>(root, {820, 820}, "gift_title");
  popup->popupType = PopupType::ALIEN_GIFT;
  GameObject* contents = popup->contents;
  Icon(contents, "alien_head", kTop, {0, -130}, 220);
  Caption(contents, "gift_from_visitor", 40, kTop, {0, -370}, {740, 64});
  visitor->rewardAmountTxt = Bold(contents, "", 96, kTop, {0, -450}, {740, 130});
  auto* claim = Button<SpringyButtonAnimation>(contents, "Claim", "button_green", kBottom, {0, 70},
                                               {420, 140});
  Caption(claim->gameObject(), "claim", 56, kCenter, {30, 6}, {280, 100});
  visitor->claimAdIcon = Icon(claim->gameObject(), "icon_ad", kLeft, {30, 6}, 90);
  visitor->claimBtn = claim;
  visitor->rewardPopup = popup;
}

}  // namespace

RandomReward* BuildRandomReward(GameObject* parent, GameObject* popupParent) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* layer = Stretch("Visitor", parent);
  auto* visitor = layer->AddComponent<RandomReward>();
  visitor->movePoint = Point(layer, "Wait", kVisitorWait);
  visitor->endPoint = Point(layer, "End", kVisitorEnd);
  // At rest the button is fully off screen: with x at -200 and a width of 190, its right edge lies
  // at -10 or further left, whatever the pivot.
  auto* button = Button<SpringyButtonAnimation>(layer, "Alien", "glow", kTopLeft, kVisitorRest,
                                                {kVisitorSize, kVisitorSize});
  GameObject* b = button->gameObject();
  GameObject* ship = Icon(b, "alien_ship", kCenter, {0, 0}, kVisitorSize * 0.9f);
  GameObject* gift = Icon(b, "icon_gift", kBottomRight, {-30, 40}, 80);
  visitor->notiAds = Icon(b, "icon_ad", kTopRight, {-20, -20}, 70);
  // Only what is painted takes taps, the glow's bright middle, the ship and its badges: a tap
  // in the clear corners of the visitor's square reaches the floor behind it.
  b->AddComponent<AlphaHit>();
  for (GameObject* part : {ship, gift, visitor->notiAds}) {
    // An image whose raycastTarget is off gets no taps at all, so these icons need the flag as
    // well as AlphaHit.
    part->GetComponent<platform::Image>()->raycastTarget = true;
    part->AddComponent<AlphaHit>();
  }
  visitor->smokeParticle = Burst(b, "Smoke", {-70, -30}, ParticleEffects::Smoke(60));
  visitor->rewardBtn = button;
  // Only the button is switched off. The layer that carries the RandomReward component stays
  // active, so the component can go on running while there is no visitor to see.
  b->SetActive(false);
  GiftWindow(popupParent, visitor);
  return visitor;
}

UnlockReward* BuildUnlockReward(GameObject* parent) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* layer = Stretch("NewMenuPot", parent);
  auto* pot = layer->AddComponent<UnlockReward>();
  // kPotPos comes to x 86 and y -1108 (-650 - 392 - 66). Its 66 is half of the button's 132 side,
  // so the two numbers have to change together.
  auto* button =
      Button<SpringyButtonAnimation>(layer, "Pot", "button_blue", kTopLeft, kPotPos, {132, 132});
  GameObject* b = button->gameObject();
  Icon(b, "gem", kCenter, {0, 14}, 80);
  Icon(b, "icon_ad", kTopRight, {10, 10}, 56);
  pot->rewardText = Bold(b, "", 34, kBottom, {0, -24}, {200, 48});
  GameObject* track = ui::Place(ui::Object("Bar", b), kBottom, {0, -62}, {150, 26});
  ui::AddImage(track, "bar_track", kWhite, platform::ImageType::Sliced);
  GameObject* fill = ui::Object("Fill", track);
  // The fill is inset by 3 on each side, so the track shows as a rim: 150 by 26 leaves 144 by 20
  // for the fill.
  ui::Rect(fill)->Stretch(3, 3, 3, 3);
  ui::AddImage(fill, "bar_fill", P::kGreen, platform::ImageType::Sliced);
  auto* bar = track->AddComponent<BarScaleAnimation>();
  bar->fillObject = fill;
  pot->bar = bar;
  pot->rewardBtn = button;
  b->SetActive(false);
  return pot;
}

IntroUnlockUI* BuildIntroUnlockUI(GameObject* parent) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* root = Stretch("IntroUnlock", parent);
  auto* intro = root->AddComponent<IntroUnlockUI>();
  intro->canvasGroup = root->AddComponent<platform::CanvasGroup>();
  // It goes by itself; a tap on the restaurant does not cut it short.
  intro->disableAutoHide = true;
  GameObject* content = ui::Place(ui::Object("Content", root), kCenter, {0, 0},
                                  {900, IntroUnlockUI::kContentHeight + 160});
  ui::AddImage(content, "button_orange", kWhite, platform::ImageType::Sliced)->raycastTarget =
      false;
  GameObject* icon = Icon(content, "icon_our_town", kLeft, {40, 0}, 200);
  intro->icon = icon->GetComponent<platform::Image>();
  Caption(content, "new_map_unlocked", 40, kTop, {100, -50}, {620, 60});
  intro->titleLocalizeEvent = Caption(content, "level_name", 64, kCenter, {100, -30}, {620, 110});
  // The key and its variable share one name: the entry in the UI table is the frame, and
  // IntroUnlockUI::Show fills the variable with the map's own name.
  intro->titleLocalizeEvent->SetReferenceWithVariables("UI", "level_name");
  intro->content = content;
  intro->unlockParticle = Burst(root, "Unlock", {0, 320}, ParticleEffects::Fireworks(600, 100));
  // Without looping, each Play gives one run that ends by itself; the banner's Hide does not stop
  // the particles.
  intro->unlockParticle->main.loop = false;
  intro->SetStatsPopup(false);
  return intro;
}
