/*
 * Takes a member from locked to working, with isUnlock and isShowUnbox as the whole state.
 * UpdateStatusBody derives what is visible from these two flags, so it has to be called after they
 * change. The tap on the box sets isUnlock at once but leaves that call to a delayed one, which
 * gives the opening time to play.
 */
#include "floor/custom_staff_normal.h"
#include "floor/floor_events.h"

#include "core/audio_play_event_channel.h"
#include "data/level_data.h"
#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/vibration.h"
#include "production/box.h"
#include "production/product_manager.h"
#include "ui/button_animation_base.h"

void CustomStaffNormal::Init() {
  InitButton();
  UpdateStatusBody();
}

void CustomStaffNormal::InitButton() {
  unboxBtn = boxAnimtion ? boxAnimtion->GetComponent<ButtonAnimationBase>() : nullptr;
}

void CustomStaffNormal::UpdateStatusBody() {
  // A locked member's box stays out of sight until its upgrade shows it (ShowUnbox): a box
  // the player could not open would stand on the floor from the start.
  SetBoxAnimationStatus(!isUnlock && isShowUnbox);
  SetSkeletonAnimationStatus(isUnlock);
  // Each call on an unlocked member offers it to the zone, not just the first.
  if (isUnlock) AddSelfToAvailable();
}

void CustomStaffNormal::SetBoxAnimationStatus(bool isEnable) {
  if (boxAnimtion) boxAnimtion->gameObject()->SetActive(isEnable);
}

void CustomStaffNormal::ShowUnbox() {
  if (unboxBtn) {
    // Clearing first keeps a repeated ShowUnbox from stacking listeners, which would run the
    // handler more than once per tap.
    unboxBtn->OnButtonClick().RemoveAllListeners();
    unboxBtn->OnButtonClick().AddListener([this] { CallBack_ClickUnbox(); });
  }
  if (boxAnimtion) boxAnimtion->PlayIdle();
  if (boxApperEffect) boxApperEffect->RaiseEvent();
  RaiseFloorEvent(EventNameType::STAFF_BOX_APPEAR);
  isShowUnbox = true;
}

void CustomStaffNormal::CallBack_ClickUnbox() {
  if (isUnlock) return;  // a second tap during the opening
  // Set before anything else, since the check above relies on it to ignore further taps.
  isUnlock = true;
  if (boxAnimtion) boxAnimtion->PlayOpen(nullptr);
  if (unboxEffect) unboxEffect->RaiseEvent();
  platform::Vibration::Vibrate();
  ProductManager* registry = ProductManager::Instance();
  if (registry && registry->levelData) registry->levelData->UnboxStaff(customId);
  if (unboxBtn) unboxBtn->SetInteractable(false);
  // The figure appears at 0.45 s while the box is still opening; at 0.7 s UpdateStatusBody hides
  // the box and makes the member free. The link to the game object matters because both callbacks
  // use `this`.
  platform::Tween::DelayedCall(
      SHOW_FIGURE_DELAY, [this] { SetSkeletonAnimationStatus(true); }, true)
      .SetLink(gameObject());
  platform::Tween::DelayedCall(
      WORK_DELAY, [this] { UpdateStatusBody(); }, true)
      .SetLink(gameObject());
}
