/*
 * Drives one machine from hidden, through a waiting box, to usable, and plays its cooking visuals.
 * The line's saved record and level decide the state in SetupMachine; a tap on the box goes
 * through Unbox, which unlocks at once, records the opening and reveals the sprites after a delay.
 * Both routes end in SetMachineStatus, which switches the visible parts and reports the unlock.
 * Orders then use the make animations and the cooking cell.
 */
#include "production/product_machine.h"

#include "common/dotween_animation.h"
#include "core/audio_play_event_channel.h"
#include "data/product_machine_data.h"
#include "grid/grid.h"
#include "maps/game_layer_update.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/vibration.h"
#include "production/box.h"
#include "production/product_machine_level.h"
#include "ui/button_animation_base.h"

namespace {

void SetRendererEnabled(platform::SpriteRenderer* renderer, bool enabled) {
  if (renderer) renderer->SetEnabled(enabled);
}

// The action is taken by value so that it lives in the coroutine's frame until the wait is over; a
// reference could dangle.
platform::Routine AfterRealSeconds(float seconds, std::function<void()> action) {
  co_await platform::WaitForSecondsRealtime(seconds);
  action();
}

}  // namespace

void ProductMachine::InitBase() {
  spriteRenderer = GetComponent<platform::SpriteRenderer>();
}

void ProductMachine::InitDoneBase() {
  // Without a record there is no level to apply, so the machine is left as spawned.
  if (productMachineLevel && productMachineLevel->productMachineData) {
    SetupMachine(productMachineLevel->productMachineData->level);
  }
}

void ProductMachine::StartBase() {
  GridColliderBase::StartBase();
  if (openUpgradeBtn) openUpgradeBtn->onButtonClick.AddListener([this] { OnOpenUpgradeClick(); });
  // Sorting comes from the world height at start: the machine picture is one step above that layer
  // and the item one step above the picture.
  const int layer = GameLayerUpdate::GetLayerFormY(transform()->position().y);
  if (machineIcon) machineIcon->sortingOrder = layer + 1;
  if (itemMakeIcon) itemMakeIcon->sortingOrder = layer + 2;
  unboxBtn = boxAnimation ? boxAnimation->GetComponent<ButtonAnimationBase>() : nullptr;
  if (unboxBtn) unboxBtn->onButtonClick.AddListener([this] { Unbox(); });
}

// Forwards the tap to the line's own button, so the machine's button and the line's run the same
// handlers.
void ProductMachine::OnOpenUpgradeClick() {
  ButtonAnimationBase* open =
      productMachineLevel ? productMachineLevel->openContentButton : nullptr;
  if (!open) return;
  DOTweenAnimation::AnimationButtonSpringy(open->transform());
  open->CallButtonEvent();
}

// Take levelUnlock 10. At level 5 the machine is hidden; at level 10 without a recorded unboxing
// the box appears; with one recorded the machine shows directly. When it is already unlocked and
// recorded no branch matches, so repeated calls change nothing.
void ProductMachine::SetupMachine(int level) {
  const ProductMachineData* record =
      productMachineLevel ? productMachineLevel->productMachineData : nullptr;
  const bool unboxed = record && record->IsUnbox(levelUnlock);
  if (!isUnlock && levelUnlock <= level && unboxed) {
    // Set before the status change, so OnMachineUnlock listeners already see the machine as
    // unlocked.
    isUnlock = true;
    SetMachineStatus(true);
  } else if (levelUnlock <= level && !unboxed) {
    isUnlock = false;
    SetMachineStatus(false);
    // Once per load of the map: a box shown earlier and never opened appears again.
    if (!isShowUnbox) {
      if (boxAnimation) boxAnimation->PlayIdle();
      if (boxApperEffect) boxApperEffect->RaiseEvent();
    }
    // Later calls while the box still waits skip its entrance and do not restart it.
    isShowUnbox = true;
  } else if (!isUnlock) {
    SetMachineStatus(false);
  }
}

void ProductMachine::SetMachineStatus(bool isEnable) {
  if (openUpgradeBtn) openUpgradeBtn->gameObject()->SetActive(isEnable);
  const bool hasUseBox = productMachineStats && productMachineStats->hasUseBox;
  SetRendererEnabled(spriteRenderer, isEnable && hasUseBox);
  SetRendererEnabled(machineIcon, isEnable);
  SetRendererEnabled(itemMakeIcon, isEnable);
  // Fires on each enabling call, but not when the parts are hidden.
  if (isEnable && OnMachineUnlock) OnMachineUnlock();
}

void ProductMachine::Unbox() {
  // Ignores further taps while the box is still playing its opening.
  if (isUnlock) return;
  // Usable at once: an order may reach the machine while it is still being revealed.
  isUnlock = true;
  if (boxAnimation) boxAnimation->PlayOpen(nullptr);
  if (unboxEffect) unboxEffect->RaiseEvent();
  platform::Vibration::Vibrate();
  StartRoutine(AfterRealSeconds(UNBOX_SHOW_DELAY, [this] { SetMachineStatus(true); }));
  if (productMachineLevel && productMachineLevel->productMachineData) {
    // Recorded without waiting for the reveal, so a SetupMachine call during the delay does not
    // lock the machine again.
    productMachineLevel->productMachineData->AddUnbox(levelUnlock);
  }
}

void ProductMachine::PlayAnimationMake() {
  if (machineIcon) DOTweenAnimation::AnimationMachineMake(machineIcon->transform());
  if (itemMakeIcon) DOTweenAnimation::AnimationMachineItemMake(itemMakeIcon->transform());
  // A type outside the list simply means no effect. StopAnimationMake uses the same index, so it
  // switches off the effect started here.
  if (particleType >= 0 && static_cast<size_t>(particleType) < machineMakeParticle.size()) {
    if (platform::GameObject* effect = machineMakeParticle[static_cast<size_t>(particleType)]) {
      effect->SetActive(true);
    }
  }
}

void ProductMachine::StopAnimationMake() {
  if (machineIcon) {
    // The running tween has to go first, or it would overwrite the scale restored below.
    platform::Tween::KillTweensOf(machineIcon->transform());
    // Back to the configured size even when the squash was cut mid-way.
    machineIcon->transform()->SetLocalScale(productMachineStats
                                                ? productMachineStats->machineIconTrans.localScale
                                                : platform::Vector3::one());
  }
  if (itemMakeIcon) {
    platform::Tween::KillTweensOf(itemMakeIcon->transform());
    // Eases the item back to its resting tilt. The signed world scale mirrors it: x scale 1 gives
    // -26 degrees, -1 gives 26.
    platform::Tween::Rotate(itemMakeIcon->transform(),
                            {0.f, 0.f, -26.f * transform()->lossyScale().x}, 0.1f);
  }
  if (particleType >= 0 && static_cast<size_t>(particleType) < machineMakeParticle.size()) {
    if (platform::GameObject* effect = machineMakeParticle[static_cast<size_t>(particleType)]) {
      effect->SetActive(false);
    }
  }
}

// Uses the cooking spot when there is one, else the machine's own position. The result is null
// when the grid has no cell there.
GridObject* ProductMachine::GetMakeProductPos() {
  const platform::Vector3 point =
      makeProductPos ? makeProductPos->transform().position() : transform()->position();
  GridObject* cell = Grid::Instance().GetGridObjectWorld(point);
  // Stores the exact point in the shared grid cell, replacing whatever end position it held.
  if (cell) cell->endPos = point;
  return cell;
}
