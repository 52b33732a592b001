#pragma once
// The small gem prompt that sells the next map upgrade. It is offered when the upgrade list
// finishes opening on a map from index 2 on, if the next entry is more than the map's gold and
// the player has levelled lines since the last showing; each press buys the next entry for
// 2, 4, 8, ... gems, at most ten per showing. Ten seconds without a purchase close it, and every
// showing starts again at 2 gems.

#include "platform/tween.h"
#include "progression/gem_upgrade_offer.h"
#include "ui/popup_animation_base.h"

class ButtonAnimationBase;
class LocalizeEvent;
class UpgradePopup;

namespace platform {
class Image;
class Text;
}  // namespace platform

class UpgradeImmediately : public PopupAnimationBase {
 public:
  static constexpr float SHOW_DELAY = 10;  // seconds without a purchase before it hides

  UpgradePopup* upgradeUIPopup = nullptr;  // found in the scene at INIT when not set
  ButtonAnimationBase* unlockBtn = nullptr;
  platform::Image* productIcon = nullptr;  // child 0: cooking-time badge, child 1: revenue badge
  LocalizeEvent* upgradeName = nullptr;    // variable "description"
  platform::Text* upgradeCost = nullptr;   // "<sprite=1>{price}" (inline sprite 1 is the gem)
  GemUpgradeOffer offer;
  platform::Tween delayHide;

  void OnRegisterEvent() override;
  void Hide() override;

  // The upgrade list finished opening.
  void OnUpgradePopupShown();
  void StartShowDelay();
  void Purchase();

 protected:
  void OnDestroyed() override { delayHide.Kill(); }

 private:
  void OnMachineLevelUp() { offer.OnMachineLevelUp(); }
  void OnMachineStarUp() { offer.OnMachineStarUp(); }
  void OnUpgradeUnlocked(int index);
  // The hook is never taken off: the list and the prompt live and go with the same scene, and
  // at its end either may go first, so the prompt must not reach into the list then.
  void HookUpgradePopup();
  void ShowContent(int index);
  void Follow(GemUpgradeOffer::Next next);

  bool purchasing_ = false;  // our own purchase raises UPGRADE_MAP_UNLOCK too
};
