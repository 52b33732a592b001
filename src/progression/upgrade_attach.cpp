/*
 * Builds the upgrade windows of the play scene and wires the gem flight into the piggy of the
 * upgrade list. AttachUpgradePopups registers templates, then instantiates them one after another
 * under the canvas. The list popup comes first, since the flight control is created inside its
 * contents and handed to it as the `flyDiamondMagnet` callback. The popup is returned so that the
 * caller can reach it.
 */
#include "progression/upgrade_attach.h"

#include <utility>

#include "core/channel_assets.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "progression/upgrade_merchandise_templates.h"
#include "progression/upgrade_popup.h"
#include "progression/upgrade_templates.h"
#include "services/piggy_bank_templates.h"
#include "ui/button_animation_kinds.h"
#include "ui/magnet_coin_control.h"

namespace {

using platform::GameObject;
namespace ui = platform::ui;

constexpr const char* kPiggyGem = "Piggy gem";

void RegisterPiggyGem() {
  // The template registry is asked first, so attaching the windows again does not register the gem
  // a second time.
  if (platform::Templates::Has(kPiggyGem)) return;
  platform::Templates::Register(kPiggyGem, [](GameObject* parent) {
    GameObject* icon = ui::Place(ui::Object("Gem", parent), {0.5f, 0.5f}, {0, 0}, {52, 52});
    ui::AddImage(icon, "gem")->raycastTarget = false;
    ui::AddText(ui::Place(ui::Object("Amount", icon), {0.5f, 0.5f}, {0, 40}, {160, 40}), "", 30,
                platform::Color::white(), platform::FontFace::Bold)
        ->gameObject()
        ->SetActive(false);
    icon->SetActive(false);
    return icon;
  });
}

// The gems of a purchase fly from the row's button into the piggy of the list.
void FlyGemsToThePiggy(UpgradePopup* popup) {
  // Without a piggy icon there is nothing to fly to: `flyDiamondMagnet` stays as it was and no
  // piggy button is added.
  if (!popup->piggyIcon) return;
  RegisterPiggyGem();
  GameObject* object = ui::Object("PiggyGemFly", popup->contents);
  auto* control = object->AddComponent<MagnetCoinControl>();
  control->prefabs = kPiggyGem;
  control->magnetTrans = popup->piggyIcon;
  // Six gems at 30 a second leave the button within about 0.2 seconds.
  control->totalEmission = 6;
  control->emissionsPerSecond = 30;
  control->explodeSession = {0.25f, 0.6f, platform::AnimationCurve::Linear(0, 1, 1, 0.1f)};
  control->magnetSession = {0.5f, 5.f, platform::AnimationCurve::Linear(0, 0.3f, 1, 1.f)};
  control->minDistance = 0.4f;
  popup->flyDiamondMagnet = [control](MagnetType, const std::string&, GameObject* from,
                                      std::function<void()> onComplete) {
    // A control that is inactive, for instance because the popup's contents are switched off,
    // cannot play the flight. The completion callback is run at once instead, so whatever the
    // caller chained to it still happens.
    if (!control->isActiveAndEnabled()) {
      if (onComplete) onComplete();
      return;
    }
    control->Play(from ? &from->transform() : nullptr, nullptr, nullptr, std::move(onComplete));
  };
  // Touching the piggy opens its own window.
  auto* open = popup->piggyIcon->AddComponent<ButtonAnimationClick>();
  open->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kOpenPiggyBankChannel);
  // The icon's image has to be a raycast target, or touches would pass it by and the button added
  // above would get no clicks.
  if (auto* image = popup->piggyIcon->GetComponent<platform::Image>()) image->raycastTarget = true;
}

}  // namespace

UpgradePopup* AttachUpgradePopups(GameObject* canvas) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  // Templates have to be registered before Instantiate asks for them by name; the merchandise ones
  // follow the same order further down.
  RegisterUpgradeTemplates();
  auto* popup =
      platform::Instantiate(kUpgradePopupTemplate, canvas)->GetComponent<UpgradePopup>();
  FlyGemsToThePiggy(popup);
  platform::Instantiate(kUpgradeImmediatelyTemplate, canvas);
  platform::Instantiate(kPiggyBankUITemplate, canvas);
  RegisterUpgradeMerchandiseTemplates();
  platform::Instantiate(kUpgradeMerchandisePopupTemplate, canvas);
  platform::Instantiate(kBoastCastTemplate, canvas);
  return popup;
}
