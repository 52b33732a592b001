#pragma once
// One machine of a product line: where a cook stands to make one product. The registry's
// order matching reads two flags: isUnlock (the machine is open for play) and isAvailable
// (nobody is cooking on it). Machines appear as their line gains stars: at its levelUnlock
// star level a machine shows a box; opening it (remembered in the line's saved record) makes
// the machine usable.

#include <functional>
#include <vector>

#include "grid/grid_collider_base.h"
#include "grid/grid_object.h"
#include "maps/product_machine_stats.h"

class Box;
class ButtonAnimationBase;
class AudioPlayEventChannel;
class ProductMachineLevel;

namespace platform {
class SpriteRenderer;
}

class ProductMachine : public GridColliderBase {
 public:
  using OnMachineUnlockCallBack = std::function<void()>;

  static constexpr float UNBOX_SHOW_DELAY = 0.5f;  // real seconds from the tap to the machine

  int type = -1;  // MachineProductType of the line
  int particleType = 0;
  bool isAvailable = true;  // nobody cooks on it; reserved by the registry until cooking ends
  int levelUnlock = 0;      // star level of the line that brings the machine
  bool isUnlock = false;    // opened and usable
  Box* boxAnimation = nullptr;
  ButtonAnimationBase* openUpgradeBtn = nullptr;  // tap area over the machine
  ProductMachineLevel* productMachineLevel = nullptr;
  platform::SpriteRenderer* machineIcon = nullptr;
  platform::SpriteRenderer* itemMakeIcon = nullptr;
  // Cooking effects by ParticleType; playing one shows it.
  std::vector<platform::GameObject*> machineMakeParticle;
  platform::GameObject* makeProductPos = nullptr;  // the cook's standing point
  const ProductMachineStats* productMachineStats = nullptr;
  AudioPlayEventChannel* unboxEffect = nullptr;
  AudioPlayEventChannel* boxApperEffect = nullptr;
  OnMachineUnlockCallBack OnMachineUnlock;  // told when the machine becomes visible and usable
  platform::SpriteRenderer* spriteRenderer = nullptr;  // the base, found at INIT
  ButtonAnimationBase* unboxBtn = nullptr;             // the box's button, found at START_GAME
  bool isShowUnbox = false;  // the box was shown since the map was loaded (not saved)

  int Type() const { return type; }
  int ParticleType() const { return particleType; }
  bool IsAvailable() const { return isAvailable; }
  void SetAvaliable(bool value) { isAvailable = value; }
  int LevelUnlock() const { return levelUnlock; }
  bool IsUnlock() const { return isUnlock; }
  Box* BoxAnimation() const { return boxAnimation; }
  const std::vector<platform::GameObject*>& MachineMakeParticles() const {
    return machineMakeParticle;
  }
  platform::GameObject* MakeProductPos() const { return makeProductPos; }

  void InitBase() override;
  void InitDoneBase() override;
  void StartBase() override;

  // Brings visibility and isUnlock in line with the line's star level.
  void SetupMachine(int level);
  void SetMachineStatus(bool isEnable);
  // The player's tap on the box.
  void Unbox();
  void PlayAnimationMake();
  void StopAnimationMake();
  // The cell under the standing point, its end position set to the exact point.
  GridObject* GetMakeProductPos();

 private:
  void OnOpenUpgradeClick();
};
