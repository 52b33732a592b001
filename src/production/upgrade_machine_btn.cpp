/*
 * Drives the held level-up button and the list's buy button. A press starts the StartLoopClick
 * routine, which fires the button event at once and then after each wait; lifting, dragging or
 * losing interactability ends it through StopLoop. Both buttons swap their background when
 * interactability changes.
 */
#include "production/upgrade_machine_btn.h"

#include "common/dotween_animation.h"

namespace {

void ShowBackground(platform::Image* icon, bool interactable, const platform::Sprite* enable,
                    const platform::Sprite* disable) {
  if (icon) icon->sprite = interactable ? enable : disable;
}

}  // namespace

void UpgradeMachineBtn::OnClickDown() {
  // Ends any earlier loop first, so two never run together and the repeat count starts at 0.
  StopLoop();
  // Raised once per press; the repeats go through FireClick, which leaves this channel alone.
  CallEventChannel();
  loopClickCoroutine = StartRoutine(StartLoopClick());
}

void UpgradeMachineBtn::StopLoop() {
  if (loopClickCoroutine) StopRoutine(loopClickCoroutine);
  loopClickCoroutine = {};
  upgradeAmount = 0;
}

void UpgradeMachineBtn::FireClick() {
  CallButtonEvent();
  if (enableAnimation) DOTweenAnimation::AnimationButtonClick(transform());
}

platform::Routine UpgradeMachineBtn::StartLoopClick() {
  float delay = REPEAT_DELAY;
  FireClick();
  co_await platform::WaitForSeconds(FIRST_REPEAT_DELAY);
  for (;;) {
    ++upgradeAmount;
    if (!interactable) {
      upgradeAmount = 0;
      co_return;
    }
    FireClick();
    // The tenth repeat makes upgradeAmount 10, which is above 9, so the wait after it is already
    // the fast one.
    if (upgradeAmount > FAST_AFTER_REPEATS) delay = FAST_REPEAT_DELAY;
    co_await platform::WaitForSeconds(delay);
  }
}

void UpgradeMachineBtn::OnChangeInteractable() {
  ShowBackground(btnIcon, interactable, enableClickBackground, disableClickBackground);
  if (!interactable) StopLoop();
}

void UpgradeMachineBtn::ChangeTextGold(const std::string& text) {
  if (goldCost) goldCost->SetText(text);
}

void UpgradeUnlockButton::PlayPress() {
  if (enableAnimation) DOTweenAnimation::AnimationButtonClick(transform());
}

void UpgradeUnlockButton::OnClickUp() {
  CallButtonEvent();
  CallEventChannel();
}

void UpgradeUnlockButton::OnBeginDrag(platform::PointerEventData& data) {
  ButtonAnimationBase::OnBeginDrag(data);
  // Passed up only while dragging does not cancel the click by flag; the drag and end stages must
  // use the same test.
  if (!isDragDisableClick) PassDragUp(data, DragStage::Begin);
}

void UpgradeUnlockButton::OnDrag(platform::PointerEventData& data) {
  ButtonAnimationBase::OnDrag(data);
  if (!isDragDisableClick) PassDragUp(data, DragStage::Drag);
}

void UpgradeUnlockButton::OnEndDrag(platform::PointerEventData& data) {
  ButtonAnimationBase::OnEndDrag(data);
  if (!isDragDisableClick) PassDragUp(data, DragStage::End);
}

void UpgradeUnlockButton::OnChangeInteractable() {
  ShowBackground(btnIcon, interactable, enableClickBackground, disableClickBackground);
}
