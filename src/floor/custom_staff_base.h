#pragma once
// A staff member: a character that takes tasks from its zone's queue. Adds the cooking
// countdown icon, the product carried in the hand with its price, a walking speed built from
// the configured staff speed, the speed upgrades bought for its kind of zone and the staff
// speed booster, and what the tasks rely on: wait a given time, become free, and the revenue
// factor of what it sells.

#include <functional>
#include <string>
#include <vector>

#include "floor/custom_base.h"
#include "platform/tween.h"

class ProductMachineLevel;

namespace platform {
class Image;
class SpriteRenderer;
class Text;
}  // namespace platform

class CustomStaffBase : public CustomBase {
 public:
  using WaitComplete = std::function<void(CustomStaffBase*)>;

  platform::GameObject* cooldownIcon = nullptr;
  platform::Image* cooldownImage = nullptr;  // radial fill
  platform::Text* productPriceTxt = nullptr;
  platform::SpriteRenderer* productInHand = nullptr;
  int customId = 0;
  float upgradeCustomerSpeedRate = 1.f;  // product of the speed upgrades applied to this member

  int CustomeId() const { return customId; }
  void SetCustomId(int id) { customId = id; }

  void InitBase() override;
  void UpdateLayer() override;
  float GetMovementSpeed() const override;

  // Shows the countdown for `cooldown` seconds of game time, then calls OnComplete.
  virtual void PlayWait(float cooldown, WaitComplete OnComplete);
  virtual void AddSelfToAvailable();
  virtual float RevenueIncreaseRate() const { return 1.f; }

  void CallBack_UpgradeUnlock(int index);
  void MultipleSpeedTime(float increaseSpeedRate) { upgradeCustomerSpeedRate *= increaseSpeedRate; }
  void ChangeLayerProductInHand(int sortingLayer);
  void ChangeLayerCanvas(int sortingLayer);
  void ShowProductRequest(const ProductMachineLevel* productMachineLevel);
  void HideProduct();
  void SetProductInforStats(bool isEnable, const std::string& prodcutInfor);
  void SetProductInHand(bool isEnable, const std::string& productIcon);
  void SetCooldownIconStatus(bool isEnable);
  void SetFillAmountCooldown(float f);
  void SetSkeletonAnimationStatus(bool isEnable);
  // A new look; the figure and its controller are rebuilt from it.
  void SetSkeletonAnimationAsset(const std::string& skeletonDataAsset);

  // Walking speed before a part-timer's own bonus.
  float BaseMovementSpeed() const;
  bool IsWaiting() const { return wait_.valid() && wait_.IsActive(); }

 protected:
  void RunWait(float duration, WaitComplete OnComplete);

 private:
  platform::Tween wait_;
  std::vector<platform::SpriteRenderer*> canvasSprites_;
  bool canvasSpritesFound_ = false;
};
