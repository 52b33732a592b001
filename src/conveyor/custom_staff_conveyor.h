#pragma once
// A belt cook: stands at its own machine and never walks. Hidden until that machine is
// unlocked; then cooks one product at a time for exactly the line's cooking time (no staff
// revenue factor, no walking-speed bonus) and holds it until an empty slot passes.

#include <functional>
#include <string>

#include "floor/custom_base.h"
#include "platform/tween.h"

class ProductMachine;
struct ProductMachineStats;

namespace platform {
class Image;
class SpriteRenderer;
}  // namespace platform

class CustomStaffConveyor : public CustomBase {
 public:
  using MakeComplete = std::function<void()>;

  platform::GameObject* cooldownIcon = nullptr;
  platform::Image* cooldownImage = nullptr;
  platform::SpriteRenderer* productInHand = nullptr;
  ProductMachine* myMachine = nullptr;                  // wired once every object exists
  const ProductMachineStats* myMachineStats = nullptr;  // the configuration it serves
  bool isUnlock = false;

  void InitBase() override;
  void StartBase() override;
  void SetupDefaultPos() override {}  // placed by its configuration, never on a home cell
  float GetMovementSpeed() const override { return 1.f; }

  // Cooks one product at the machine; OnComplete runs before the cooking look ends.
  void MakeProduct(MakeComplete OnComplete);
  void PlayAnimationCooldown(float cooldown, MakeComplete OnComplete);
  void StopAnimationCooldown();
  void ShowProductRequest();
  void HideProduct();
  void SetStatusProductInHand(bool isEnable);
  void SetSpriteProductInHand(const std::string& sprite);
  void SetFillAmountCooldown(float fillAmount);
  void SetStatusCooldown(bool isEnable);
  void SetStatus(bool isEnable);
  void Unlock();
  void ChangeLayer();
  bool IsCooking() const { return cook_.valid() && cook_.IsActive(); }

 private:
  platform::Tween cook_;
};
