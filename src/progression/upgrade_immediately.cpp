/*
 * Runs the gem prompt beside the upgrade list. The list's OnSmoothComplete leads to
 * StartShowDelay, which shows the next unbought entry and starts the closing timer. A purchase,
 * made here or elsewhere, yields a GemUpgradeOffer::Next that Follow turns into another round of
 * StartShowDelay or into Hide. Prices and limits are held by `offer`; this class handles the
 * window, its timer and its content.
 */
#include "progression/upgrade_immediately.h"

#include "data/data_manager.h"
#include "maps/upgrade_element_stats.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "progression/current_map.h"
#include "progression/upgrade_element.h"
#include "progression/upgrade_popup.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

void UpgradeImmediately::OnRegisterEvent() {
  // The base class registers its own events here; leaving out this call would drop them.
  PopupAnimationBase::OnRegisterEvent();
  RegisterEvent(EventNameType::MACHINE_LEVEL_UP, &UpgradeImmediately::OnMachineLevelUp);
  RegisterEvent(EventNameType::MACHINE_STAR_UP, &UpgradeImmediately::OnMachineStarUp);
  RegisterEvent(EventNameType::UPGRADE_MAP_UNLOCK, &UpgradeImmediately::OnUpgradeUnlocked);
  RegisterEvent(EventNameType::INIT, &UpgradeImmediately::HookUpgradePopup);
  if (unlockBtn) unlockBtn->onButtonClick.AddListener([this] { Purchase(); });
}

void UpgradeImmediately::HookUpgradePopup() {
  // Spawned as its own interface panel, it finds the list once every panel exists.
  if (!upgradeUIPopup) {
    upgradeUIPopup =
        platform::Engine::Instance().activeScene().FindObjectOfType<UpgradePopup>(true);
  }
  if (!upgradeUIPopup) {
    platform::Log::Warning("Gem upgrade prompt: no upgrade list in the scene");
    return;
  }
  upgradeUIPopup->OnSmoothComplete.Add(Listener<>(this, &UpgradeImmediately::OnUpgradePopupShown));
}

void UpgradeImmediately::OnUpgradePopupShown() {
  if (!upgradeUIPopup) return;
  if (offer.IsOffered(upgradeUIPopup->catalogue, current_map::Index())) StartShowDelay();
}

void UpgradeImmediately::StartShowDelay() {
  if (!upgradeUIPopup) return;
  const int next = upgradeUIPopup->catalogue.NextUnbought();
  if (next < 0) return;
  // The old timer must go before a new one starts. If the entry changes 7 seconds into a showing,
  // the earlier timer would otherwise close the prompt 3 seconds later instead of 10.
  delayHide.Kill();
  if (!IsShow()) Show();
  delayHide = platform::Tween::DelayedCall(SHOW_DELAY, [this] { Hide(); });
  offer.OnShow();
  ShowContent(next);
}

// Callers have to make sure `upgradeUIPopup` is set. The badges are looked up by child position,
// so the order of the icon's children matters; missing children are skipped.
void UpgradeImmediately::ShowContent(int index) {
  const UpgradeElementStats* entry = upgradeUIPopup->catalogue.Get(index);
  if (!entry) return;
  if (productIcon) {
    if (!entry->Icon().empty()) productIcon->SetSprite(entry->Icon());
    platform::Transform& icon = productIcon->gameObject()->transform();
    if (icon.childCount() > 0) {
      icon.GetChild(0)->gameObject()->SetActive(
          dynamic_cast<const UpgradeProductCooldown*>(entry) != nullptr);
    }
    if (icon.childCount() > 1) {
      icon.GetChild(1)->gameObject()->SetActive(dynamic_cast<const UpgradeProductReward*>(entry) !=
                                                nullptr);
    }
  }
  if (upgradeName) {
    upgradeName->Add("description", UpgradeElement::DescriptionOf(*entry));
    upgradeName->Refresh();
  }
  if (upgradeCost) upgradeCost->SetText("<sprite=1>" + std::to_string(offer.Price()));
}

void UpgradeImmediately::Purchase() {
  if (!upgradeUIPopup) return;
  // Read before buying: afterwards NextUnbought already names the following entry, and HideRow
  // needs the one just sold. If entry 3 is bought, a later read would give 4 and hide the wrong
  // row.
  const int next = upgradeUIPopup->catalogue.NextUnbought();
  // Unlocking raises UPGRADE_MAP_UNLOCK during the call below. The flag makes OnUpgradeUnlocked
  // ignore it, so the purchase is not also handled as one made elsewhere.
  purchasing_ = true;
  const GemUpgradeOffer::Next result =
      offer.Purchase(upgradeUIPopup->catalogue, DataManager::Instance().LocalData());
  purchasing_ = false;
  // Nothing was bought, so the prompt stays as it is and its timer keeps running.
  if (result == GemUpgradeOffer::Next::NOTHING ||
      result == GemUpgradeOffer::Next::NOT_ENOUGH_GEMS) {
    return;
  }
  upgradeUIPopup->HideRow(next);
  Follow(result);
}

void UpgradeImmediately::OnUpgradeUnlocked(int) {
  // Only an unlock from another source, such as a gold purchase in the list, gets past this test,
  // and only while the prompt is up.
  if (purchasing_ || !IsShow() || !upgradeUIPopup) return;
  Follow(offer.OnUnlockedElsewhere(upgradeUIPopup->catalogue));
}

void UpgradeImmediately::Follow(GemUpgradeOffer::Next next) {
  // Any result other than SHOW_NEXT closes the prompt.
  if (next == GemUpgradeOffer::Next::SHOW_NEXT) {
    StartShowDelay();
  } else {
    Hide();
  }
}

void UpgradeImmediately::Hide() {
  // However the showing ends, the next one starts again at the first price.
  delayHide.Kill();
  offer.ResetPrice();
  PopupAnimationBase::Hide();
}
