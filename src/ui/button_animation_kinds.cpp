/*
 * Gives the kinds their animations and, on release, sends the click in a fixed order:
 * onButtonClick, the click sound, then the channel.
 */
#include "ui/button_animation_kinds.h"

#include "common/dotween_animation.h"

void ButtonAnimationClick::PlayClick() {
  if (enableAnimation) DOTweenAnimation::AnimationButtonClick(transform());
}

void ButtonAnimationClick::OnClickUp() {
  PlayClick();
  CallButtonEvent();
  CallEventChannel();
}

void ButtonAnimationClick::OnBeginDrag(platform::PointerEventData& data) {
  ButtonAnimationBase::OnBeginDrag(data);
  // The base passes the event up when the flag is set, so the opposite test here keeps the parent
  // from getting it twice.
  if (!isDragDisableClick) PassDragUp(data, DragStage::Begin);
}

void ButtonAnimationClick::OnDrag(platform::PointerEventData& data) {
  ButtonAnimationBase::OnDrag(data);
  // Passed from the first move, without the 5-unit threshold the base applies when the flag is
  // set.
  if (!isDragDisableClick) PassDragUp(data, DragStage::Drag);
}

void ButtonAnimationClick::OnEndDrag(platform::PointerEventData& data) {
  ButtonAnimationBase::OnEndDrag(data);
  if (!isDragDisableClick) PassDragUp(data, DragStage::End);
}

void ButtonAnimationChangeObject::OnChangeInteractable() {
  if (enableClickBackground) enableClickBackground->SetActive(interactable);
  if (disableClickBackground) disableClickBackground->SetActive(!interactable);
}

void SpringyButtonAnimation::OnClickUp() {
  if (enableAnimation) DOTweenAnimation::AnimationButtonSpringy(transform());
  CallButtonEvent();
  CallEventChannel();
}
