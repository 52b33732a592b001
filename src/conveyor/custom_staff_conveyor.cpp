/*
 * Runs a belt cook as a stationary figure whose look follows its machine. InitBase hides it and
 * links it to the machine's unlock, and Unlock shows it and offers it to its zone. MakeProduct
 * starts the machine's and the cook's animations and a cooldown tween that fills the progress
 * image; when the tween ends, the caller's callback runs and StopAnimationCooldown returns both to
 * rest.
 */
#include "conveyor/custom_staff_conveyor.h"

#include "floor/zone_base.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"

void CustomStaffConveyor::InitBase() {
  SetStatus(false);
  if (!myMachine) return;
  // A machine opened before this load tells nobody: it is already unlocked at INIT.
  myMachine->OnMachineUnlock = [this] { Unlock(); };
  if (myMachine->IsUnlock()) Unlock();
}

void CustomStaffConveyor::StartBase() {
  CustomBase::StartBase();
  ChangeLayer();
}

void CustomStaffConveyor::Unlock() {
  // Both the machine's callback and the check in InitBase can get here; the guard keeps the cook
  // from being added to the zone twice.
  if (isUnlock) return;
  isUnlock = true;
  SetStatus(true);
  PlayAnimation(AnimationType::Idle, true);
  if (myZone) myZone->AddCustomAvailable(this);
}

void CustomStaffConveyor::MakeProduct(MakeComplete OnComplete) {
  // Returning here drops OnComplete without calling it.
  if (!myMachine || !myMachine->productMachineLevel) return;
  myMachine->PlayAnimationMake();
  PlayAnimation(AnimationType::Idle_Cook1, true);
  PlayAnimationCooldown(myMachine->productMachineLevel->GetCooldownMake(), std::move(OnComplete));
}

void CustomStaffConveyor::PlayAnimationCooldown(float cooldown, MakeComplete OnComplete) {
  SetStatusCooldown(true);
  if (cook_.valid()) cook_.Kill(false);
  // The callbacks use this object, hence the tween's link to its game object.
  cook_ = platform::Tween::Float(0.f, 1.f, cooldown, [this](float f) { SetFillAmountCooldown(f); })
              .SetLink(gameObject())
              .OnComplete([this, OnComplete = std::move(OnComplete)] {
                // Cleared before OnComplete, so IsCooking already answers false while the callback
                // runs.
                cook_ = {};
                if (OnComplete) OnComplete();
                StopAnimationCooldown();
              });
}

void CustomStaffConveyor::StopAnimationCooldown() {
  if (myMachine) myMachine->StopAnimationMake();
  SetStatusCooldown(false);
  PlayAnimation(AnimationType::Idle, true);
}

void CustomStaffConveyor::ShowProductRequest() {
  if (!myMachine || !myMachine->productMachineLevel) return;
  // The icon is set before the object is shown, so it does not appear with the previous product's
  // picture.
  SetSpriteProductInHand(myMachine->productMachineLevel->productStats->productIcon);
  SetStatusProductInHand(true);
}

void CustomStaffConveyor::HideProduct() {
  SetStatusProductInHand(false);
}

void CustomStaffConveyor::SetStatusProductInHand(bool isEnable) {
  if (productInHand) productInHand->gameObject()->SetActive(isEnable);
}

void CustomStaffConveyor::SetSpriteProductInHand(const std::string& sprite) {
  if (productInHand) productInHand->SetSprite(sprite);
}

void CustomStaffConveyor::SetFillAmountCooldown(float fillAmount) {
  if (cooldownImage) cooldownImage->fillAmount = fillAmount;
}

void CustomStaffConveyor::SetStatusCooldown(bool isEnable) {
  if (cooldownIcon) cooldownIcon->SetActive(isEnable);
}

void CustomStaffConveyor::SetStatus(bool isEnable) {
  if (skeletonAnimation) skeletonAnimation->gameObject()->SetActive(isEnable);
}

void CustomStaffConveyor::ChangeLayer() {
  if (!skeletonAnimation) return;
  const int layer = LayerOfHeight();
  ChangeLayerSekeleton(layer);
  // The held product and the cooldown icon sort one above the cook: at layer 7 both get 8.
  if (productInHand) productInHand->sortingOrder = layer + 1;
  if (cooldownIcon) {
    if (auto* icon = cooldownIcon->GetComponent<platform::SpriteRenderer>()) {
      icon->sortingOrder = layer + 1;
    }
  }
}
