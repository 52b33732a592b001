/*
 * Builds the HUD, points its buttons at event channels and sets up the icons that fly into the
 * coin and gem counters. Two kinds of fly share one layer: AllMagnetControl plays rewards by type,
 * while HudCoinFly answers each gain shown at a table with a few coins. HudRewardFly wraps the
 * first kind in a callback, using HudCoinFly to find the starting point, and every product line
 * receives such a callback at INIT.
 */
#include "hud/hud_attach.h"

#include <utility>

#include "core/channel_assets.h"
#include "floor/table_info_base.h"
#include "hud/main_ui.h"
#include "hud/main_ui_template.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/particle_system.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "platform/ui_particle.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/efficient_operation_templates.h"
#include "progression/invite_helper_templates.h"
#include "progression/shop_templates.h"
#include "progression/upgrade_merchandise_templates.h"
#include "progression/upgrade_templates.h"
#include "ui/all_magnet_control.h"
#include "ui/button_animation_base.h"
#include "ui/particle_effects.h"
#include "ui/setting_templates.h"
#include "ui/ui_style.h"

namespace {

using platform::GameObject;
using platform::Vector3;
namespace ui = platform::ui;

constexpr const char* kCoinIcon = "HUD coin";
constexpr const char* kGemIcon = "HUD gem";

// Registers a builder for an icon with a hidden amount text. The text's measures follow the icon:
// at size 56 the letters are 30.8, the box is 196 by 44.8 and its offset is 39.2.
void RegisterIcon(const char* name, const char* sprite, float size) {
  // An earlier HUD may have registered the name already.
  if (platform::Templates::Has(name)) return;
  // The builder runs after this function has returned, so it captures copies. The sprite pointer
  // stays valid because the callers pass string literals.
  platform::Templates::Register(name, [sprite, size](GameObject* parent) {
    GameObject* icon = ui::Place(ui::Object(sprite, parent), ui_style::kCenter, {0, 0}, {size, size});
    // Flying icons cross over buttons and must not catch their taps.
    ui::AddImage(icon, sprite)->raycastTarget = false;
    // The amount shown by the animated form (the first child is the text).
    ui_style::Bold(icon, "", size * 0.55f, ui_style::kCenter, {0, size * 0.7f},
                   {size * 3.5f, size * 0.8f})
        ->gameObject()
        ->SetActive(false);
    icon->SetActive(false);
    return icon;
  });
}

// Creates one fly towards `target`. `icon` is a template name given to RegisterIcon, not a sprite
// name.
MagnetCoinControl* FlyInto(GameObject* canvas, const char* name, const char* icon,
                           GameObject* target, int count) {
  GameObject* object = ui::Object(name, canvas);
  auto* control = object->AddComponent<MagnetCoinControl>();
  control->prefabs = icon;
  control->magnetTrans = target;
  control->totalEmission = count;
  control->emissionsPerSecond = 30;
  control->explodeSession = {0.3f, 0.8f, platform::AnimationCurve::Linear(0, 1, 1, 0.1f)};
  control->magnetSession = {0.6f, 6.f, platform::AnimationCurve::Linear(0, 0.3f, 1, 1.f)};
  control->minDistance = 0.4f;
  control->isRotate = false;
  return control;
}

// The burst is a child of the target, centred on it, so it stays with the counter icon.
platform::ParticleSystem* Ring(GameObject* target) {
  GameObject* ring = ui::Place(ui::Object("Ring", target), ui_style::kCenter, {0, 0}, {10, 10});
  ring->AddComponent<platform::UIParticle>();
  auto* burst = ring->AddComponent<platform::ParticleSystem>();
  burst->main = ParticleEffects::StarBurst(100);
  return burst;
}

// The counter's icon: the first child of the counter that holds `text`.
GameObject* CounterIcon(platform::Text* text) {
  // This depends on the HUD layout: the text sits directly under its counter and the icon is the
  // counter's first child. Reordering those children would send the coins to the wrong object.
  GameObject* counter = text->gameObject()->parent();
  return counter->transform().GetChild(0)->gameObject();
}

// Coins fly from every gain shown on the floor into the gold counter; the product lines get
// the scene's reward fly at INIT, once they all exist.
class HudCoinFly : public GameEventBase {
 public:
  // The one in the running scene; null when it has none.
  static HudCoinFly* Instance() { return instance_; }

  MagnetCoinControl* saleCoins = nullptr;
  // The icon that pulses. The coins' destination is set separately in saleCoins, so both must name
  // the same object.
  GameObject* target = nullptr;
  GameObject* startPoint = nullptr;  // a scratch point on the HUD canvas

  // Where a point of the map is on the screen canvases (their units are screen pixels).
  platform::Transform* PlaceAtWorld(Vector3 world) {
    platform::Camera* cam = platform::Camera::main();
    if (!cam || !startPoint) return nullptr;
    Vector3 s = cam->WorldToScreenPoint(world);
    // Every call moves the same scratch point, so the returned transform is good only until the
    // next call. Depth is replaced by 0 because the canvas needs just x and y.
    startPoint->transform().SetPosition({s.x, s.y, 0});
    return &startPoint->transform();
  }

  void OnRegisterEvent() override {
    RegisterEvent(EventNameType::INIT, &HudCoinFly::AttachLineRewardFly);
  }

  void AttachLineRewardFly() {
    if (ProductManager* registry = ProductManager::Instance()) {
      for (ProductMachineLevel* line : registry->machineLevels) line->rewardFly = HudRewardFly();
    }
  }

  void OnCoinsShown(const TableInfoBase& place, const Number&) {
    // Leaving early costs only the animation, as the gold count is not touched here.
    if (!saleCoins || !saleCoins->isActiveAndEnabled()) return;
    platform::Transform* start = PlaceAtWorld(place.transform()->position());
    if (!start) return;
    saleCoins->Play(start, nullptr, nullptr, [this] { Pulse(); });
  }

 protected:
  void OnAwake() override {
    instance_ = this;
    // The event is static and does not belong to the scene, so OnDestroyed has to remove a
    // listener built from the same object and method, or the event would keep calling a destroyed
    // component.
    TableInfoBase::OnCoinsShown.Add(
        Listener<const TableInfoBase&, const Number&>(this, &HudCoinFly::OnCoinsShown));
  }
  void OnDestroyed() override {
    TableInfoBase::OnCoinsShown.Remove(
        Listener<const TableInfoBase&, const Number&>(this, &HudCoinFly::OnCoinsShown));
    // If a newer HUD has already registered itself, its pointer is left alone.
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  void Pulse() {
    if (!target) return;
    // A pulse lasts 0.2 seconds, 0.1 up and 0.1 back, and sales can come faster. Without stopping
    // the old tween and restoring scale 1, a new pulse would start from a swollen icon and return
    // to that size.
    platform::Tween::KillTweensOf(&target->transform());
    target->transform().SetLocalScale({1, 1, 1});
    platform::Tween::Scale(&target->transform(), {1.25f, 1.25f, 1}, 0.1f)
        .SetLoops(2, platform::LoopType::Yoyo);
  }

  static inline HudCoinFly* instance_ = nullptr;
};

}  // namespace

MainUI* AttachHud(GameObject* canvas) {
  // The scope object lives until the function returns, so everything built below falls inside it.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  MainUI* hud = BuildMainUI(canvas);
  // Buttons are given channels looked up by shared names, so the HUD needs no reference to the
  // windows they open.
  hud->openUpgradeBtn->eventChannelOnClick =
      &ChannelAssets::Get<VoidEventChannel>(kOpenUpgradePopupChannel);
  hud->openUpgradeMerchandiseBtn->eventChannelOnClick =
      &ChannelAssets::Get<VoidEventChannel>(kOpenUpgradeMerchandiseChannel);
  hud->openSetting->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kOpenSettingsChannel);
  hud->videoAdsBoosterBtn->eventChannelOnClick =
      &ChannelAssets::Get<VoidEventChannel>(kAdBoosterTappedChannel);
  hud->openShopBtn->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kOpenShopChannel);
  hud->shopFeature = true;
  hud->openEfficientOperationBtn->eventChannelOnClick =
      &ChannelAssets::Get<VoidEventChannel>(kOpenEfficientOperationChannel);
  // The marketing indicator opens the same window, whose marketing tab starts campaigns.
  hud->openMarketingBtn->eventChannelOnClick =
      &ChannelAssets::Get<VoidEventChannel>(kOpenEfficientOperationChannel);
  hud->marketingFeature = true;
  // The helper button opens whichever helper window the helper's state allows.
  hud->openInviteHelperBtn->eventChannelOnClick =
      &ChannelAssets::Get<VoidEventChannel>(kOpenInviteHelperChannel);
  hud->inviteHelperFeature = true;

  // The flies below refer to these templates by name.
  RegisterIcon(kCoinIcon, "coin", 56);
  RegisterIcon(kGemIcon, "gem", 56);
  GameObject* coin = CounterIcon(hud->goldText);
  GameObject* gem = CounterIcon(hud->diamondText);
  // Over the HUD, so the icons fly in front of its buttons.
  GameObject* layer = ui::Object("Flyins", canvas);
  ui::Rect(layer)->Stretch();
  auto* all = layer->AddComponent<AllMagnetControl>();
  // The list is indexed by the enum value, so it must reach the highest kind used here. A kind
  // with a higher value needs a longer list, or the write in `kind` would run past the end.
  all->magnetObjects.resize(static_cast<size_t>(MagnetType::UNLOCK_REWARD) + 1);
  auto kind = [&](MagnetType type, MagnetCoinControl* control, GameObject* target) {
    // Each kind gets its own ring, so the gem icon carries two, one for diamonds and one for
    // unlock rewards.
    all->magnetObjects[static_cast<size_t>(type)] = {type, control, Ring(target), nullptr};
  };
  kind(MagnetType::COIN, FlyInto(layer, "CoinFly", kCoinIcon, coin, 10), coin);
  kind(MagnetType::DIAMOND, FlyInto(layer, "GemFly", kGemIcon, gem, 8), gem);
  // Unlock rewards share the gem icon and counter but send 5 icons where diamonds send 8.
  kind(MagnetType::UNLOCK_REWARD, FlyInto(layer, "UnlockRewardFly", kGemIcon, gem, 5), gem);

  // The fields are filled in after the component exists, so it may already be listening while they
  // are null; its handlers test for that.
  auto* sales = layer->AddComponent<HudCoinFly>();
  sales->saleCoins = FlyInto(layer, "SaleCoins", kCoinIcon, coin, 4);
  sales->target = coin;
  sales->startPoint = ui::Object("Start", layer);
  return hud;
}

// Returns a callback that looks up both components each time it runs instead of capturing them, so
// a line can keep it without holding pointers into the HUD.
RewardFly HudRewardFly() {
  return [](MagnetType type, const std::string& text, GameObject* from,
            std::function<void()> onComplete) {
    AllMagnetControl* all = AllMagnetControl::Instance();
    HudCoinFly* fly = HudCoinFly::Instance();
    // With no HUD to animate, completion is reported at once, so whatever the caller has waiting
    // on it still happens.
    if (!all || !fly) {
      if (onComplete) onComplete();
      return;
    }
    // Stays null when there is no source object or no camera to project it with.
    platform::Transform* start = nullptr;
    if (from) {
      auto* canvas = from->GetComponentInParent<platform::Canvas>();
      // An object on a screen canvas is already in canvas units and serves as its own start. One
      // on the floor or on a world-space canvas has to be projected to the screen first.
      const bool onScreen =
          canvas && canvas->effectiveRenderMode() != platform::RenderMode::WorldSpace;
      start = onScreen ? &from->transform() : fly->PlaceAtWorld(from->transform().position());
    }
    all->StartMagnetControl(type, text, start, std::move(onComplete));
  };
}
