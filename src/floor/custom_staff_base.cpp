/*
 * Gives staff the parts their tasks lean on: a speed that is recomputed on each request, a
 * countdown tween that reports back when it ends, and the display of the carried product. Upgrade
 * events multiply a stored rate, which BaseMovementSpeed combines with the configured speed and
 * the booster. Only one countdown runs per member, held in wait_. The scene parts are optional, so
 * most setters do nothing when theirs is missing.
 */
#include "floor/custom_staff_base.h"

#include "common/animation_spine_controller.h"
#include "data/data_manager.h"
#include "floor/zone_base.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"

void CustomStaffBase::InitBase() {
  RegisterEvent(EventNameType::UPGRADE_MAP_UNLOCK, &CustomStaffBase::CallBack_UpgradeUnlock);
}

// The index selects an entry of the current map's upgrade list; one outside the list is ignored.
// An upgrade counts only for members whose zone matches it: waiter speed for a ZoneMake, chef
// speed for a ZoneMakeIndir. Rates compound, so upgrades of 1.5 and 2 leave
// upgradeCustomerSpeedRate at 3. Replaying the same upgrade on the same member would multiply it
// again.
void CustomStaffBase::CallBack_UpgradeUnlock(int index) {
  ProductManager* registry = ProductManager::Instance();
  const MapStats* map = registry ? registry->mapStats : nullptr;
  if (!map || index < 0 || index >= static_cast<int>(map->upgradeElmentsList.size())) return;
  const UpgradeElementStats* upgrade = map->upgradeElmentsList[static_cast<size_t>(index)].get();
  if (auto* waiter = dynamic_cast<const UpgradeWaiterSpeed*>(upgrade)) {
    if (dynamic_cast<ZoneMake*>(myZone)) MultipleSpeedTime(waiter->rateIncreaseSpeed);
  } else if (auto* chef = dynamic_cast<const UpgradeChefSpeed*>(upgrade)) {
    if (dynamic_cast<ZoneMakeIndir*>(myZone)) MultipleSpeedTime(chef->rateIncreaseSpeed);
  }
}

float CustomStaffBase::BaseMovementSpeed() const {
  // With a configured speed of 2, an upgrade rate of 1.5 and an active booster of 2, the result is
  // 6. The booster is looked up on each call and never stored in the rate, so nothing has to be
  // undone when it ends.
  float speed = MapManager::Instance().staffStats.speed * upgradeCustomerSpeedRate;
  if (DataManager::HasInstance()) {
    BuffData& booster =
        DataManager::Instance().LocalData().BuffGlobalData().GetBuff(BuffType::STAFF_SPEED);
    if (booster.HasBuff()) speed *= booster.buffRate;
  }
  return speed;
}

float CustomStaffBase::GetMovementSpeed() const {
  return BaseMovementSpeed();
}

void CustomStaffBase::UpdateLayer() {
  // At layer 10 the product is drawn at 9, behind the figure at 10; the icons go to 11 and the
  // countdown's pie to 12.
  const int layer = LayerOfHeight();
  ChangeLayerProductInHand(layer - 1);
  ChangeLayerCanvas(layer);
  ChangeLayerSekeleton(layer);
}

void CustomStaffBase::ChangeLayerProductInHand(int sortingLayer) {
  if (productInHand) productInHand->sortingOrder = sortingLayer;
}

void CustomStaffBase::ChangeLayerCanvas(int sortingLayer) {
  // The icons above the figure are sprites here; they sit just in front of it.
  if (!canvas) return;
  // Looked up once: this runs on every step update of a walk.
  if (!canvasSpritesFound_) {
    // The list is kept for good, so a sprite added under the canvas after the first call is not
    // reordered.
    canvasSprites_ = canvas->GetComponentsInChildren<platform::SpriteRenderer>(true);
    canvasSpritesFound_ = true;
  }
  for (platform::SpriteRenderer* sprite : canvasSprites_) sprite->sortingOrder = sortingLayer + 1;
  // The countdown's pie goes over its clock.
  if (cooldownImage) {
    if (auto* pie = cooldownImage->GetComponent<platform::Canvas>())
      pie->sortingOrder = sortingLayer + 2;
  }
}

void CustomStaffBase::PlayWait(float cooldown, WaitComplete OnComplete) {
  RunWait(cooldown, std::move(OnComplete));
}

void CustomStaffBase::RunWait(float duration, WaitComplete OnComplete) {
  SetCooldownIconStatus(true);
  // A countdown still running is dropped, so that two tweens don't drive the same fill image.
  if (wait_.valid()) wait_.Kill(false);
  wait_ = platform::Tween::Float(0.f, 1.f, duration, [this](float f) { SetFillAmountCooldown(f); })
              .SetLink(gameObject())
              .OnComplete([this, OnComplete = std::move(OnComplete)] {
                // The icon and the handle are reset before the callback, because the callback may
                // start the next wait. In the reverse order that new wait would lose its icon and
                // its handle, and IsWaiting would report false while it runs.
                SetCooldownIconStatus(false);
                wait_ = {};
                if (OnComplete) OnComplete(this);
              });
}

void CustomStaffBase::AddSelfToAvailable() {
  if (myZone) myZone->AddCustomAvailable(this);
}

void CustomStaffBase::ShowProductRequest(const ProductMachineLevel* productMachineLevel) {
  // The machine level and its productStats are read unchecked, so both must be set.
  SetProductInforStats(true, "<sprite=0>" + productMachineLevel->GetGoldReward().DisplayNumber());
  SetProductInHand(true, productMachineLevel->productStats->productIcon);
}

void CustomStaffBase::HideProduct() {
  SetProductInforStats(false, "");
  SetProductInHand(false, "");
}

void CustomStaffBase::SetProductInforStats(bool isEnable, const std::string& prodcutInfor) {
  if (!productPriceTxt) return;
  productPriceTxt->SetText(prodcutInfor);
  productPriceTxt->gameObject()->SetActive(isEnable);
}

void CustomStaffBase::SetProductInHand(bool isEnable, const std::string& productIcon) {
  if (!productInHand) return;
  if (isEnable) {
    productInHand->SetSprite(productIcon);
  } else {
    // Hiding also drops the sprite, so the old product can't show up if the object is activated
    // again.
    productInHand->sprite = nullptr;
  }
  productInHand->gameObject()->SetActive(isEnable);
}

void CustomStaffBase::SetCooldownIconStatus(bool isEnable) {
  if (cooldownIcon) cooldownIcon->SetActive(isEnable);
}

void CustomStaffBase::SetFillAmountCooldown(float f) {
  if (cooldownImage) cooldownImage->fillAmount = f;
}

void CustomStaffBase::SetSkeletonAnimationStatus(bool isEnable) {
  if (skeletonAnimation) skeletonAnimation->gameObject()->SetActive(isEnable);
}

void CustomStaffBase::SetSkeletonAnimationAsset(const std::string& skeletonDataAsset) {
  if (!skeletonAnimation) return;
  skeletonAnimation->skeletonDataAsset = skeletonDataAsset;
  // The controller is bound again only after the figure was rebuilt successfully.
  if (skeletonAnimation->Initialize(true) && animationSpineController) {
    animationSpineController->InitValue(this);
  }
}
