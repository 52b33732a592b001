/*
 * Turns raw pointer events into the button's hook calls. Three flags carry a press from one
 * handler to the next: isPointerDown, isExitBtn for a pointer that has slid off, and isDragBtn for
 * one that has travelled kDragDistance. OnDrag updates them and OnPointerUp reads them to choose
 * OnClickUp, OnDragClick or no hook. Sending the click itself is left to the derived kinds, which
 * call CallButtonEvent and CallEventChannel from their OnClickUp.
 */
#include "ui/button_animation_base.h"

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/touch_camera.h"

ButtonAnimationBase::ButtonAnimationBase()
    : buttonClickEffect(&ChannelAssets::Get<AudioPlayEventChannel>(kClickSound)) {}

void ButtonAnimationBase::SetInteractable(bool value) {
  interactable = value;
  OnChangeInteractable();
}

void ButtonAnimationBase::OnRegisterEvent() {
  RegisterEvent(EventNameType::START_GAME, &ButtonAnimationBase::StartBaseListener);
}

void ButtonAnimationBase::OnRemoveAllEvent() {
  if (onButtonGone) onButtonGone(this);
  GameEventBase::OnRemoveAllEvent();
  if (eventChannelOnClick) eventChannelOnClick->RemoveAll();
}

void ButtonAnimationBase::CallButtonEvent() {
  onButtonClick.Invoke();
  if (buttonClickEffect) buttonClickEffect->RaiseEvent();
}

void ButtonAnimationBase::CallEventChannel() {
  if (eventChannelOnClick) eventChannelOnClick->RaiseEvent();
}

// The raycast can report a child such as an icon, so the walk climbs the parents until it meets
// this button. A null hit skips the loop and counts as outside.
bool ButtonAnimationBase::IsOverSelf(const platform::PointerEventData& data) const {
  for (platform::GameObject* o = data.pointerCurrentRaycast.gameObject; o; o = o->parent()) {
    if (o == gameObject()) return true;
  }
  return false;
}

void ButtonAnimationBase::PassDragUp(platform::PointerEventData& data, DragStage stage) {
  // The search starts at the parent because this button is a drag handler too; starting at itself
  // would lead straight back into its own OnDrag.
  platform::GameObject* parent = gameObject()->parent();
  if (!parent) return;
  using namespace platform;
  switch (stage) {
    case DragStage::Begin:
      ExecuteEvents::ExecuteHierarchy<IBeginDragHandler>(parent, data,
                                                         &IBeginDragHandler::OnBeginDrag);
      break;
    case DragStage::Drag:
      ExecuteEvents::ExecuteHierarchy<IDragHandler>(parent, data, &IDragHandler::OnDrag);
      break;
    case DragStage::End:
      ExecuteEvents::ExecuteHierarchy<IEndDragHandler>(parent, data, &IEndDragHandler::OnEndDrag);
      break;
  }
}

void ButtonAnimationBase::OnPointerDown(platform::PointerEventData&) {
  if (!interactable) return;
  if (lockDragWorldSpace) {
    if (platform::TouchInputController* input = GameManager::Instance().TouchInput()) {
      input->OnEventTriggerPointerDown();
    }
  }
  isExitBtn = false;
  isPointerDown = true;
  OnClickDown();
}

void ButtonAnimationBase::OnBeginDrag(platform::PointerEventData& data) {
  startPointDrag = {data.position.x, data.position.y, 0};
  if (isDragDisableClick) PassDragUp(data, DragStage::Begin);
}

void ButtonAnimationBase::OnDrag(platform::PointerEventData& data) {
  platform::Vector3 now{data.position.x, data.position.y, 0};
  // Once set, the flag stays until release, even if the pointer returns to its start. A move of
  // (3, 4) is a distance of 5 and already counts.
  if (platform::Vector3::Distance(now, startPointDrag) >= kDragDistance) isDragBtn = true;
  if (isDragDisableClick && isDragBtn) {
    PassDragUp(data, DragStage::Drag);
    return;
  }
  if (!interactable) return;
  bool over = IsOverSelf(data);
  // Testing isExitBtn as well makes the hooks run on a crossing of the edge, not on each drag
  // event.
  if (over && isExitBtn) {
    isExitBtn = false;
    isPointerDown = true;
    OnEnterClick();
  } else if (!over && !isExitBtn) {
    isPointerDown = false;
    isExitBtn = true;
    OnExitClick();
  }
}

void ButtonAnimationBase::OnEndDrag(platform::PointerEventData& data) {
  if (isDragDisableClick) PassDragUp(data, DragStage::End);
}

void ButtonAnimationBase::OnPointerEnter(platform::PointerEventData&) {
  if (!interactable) return;
  OnPointerEnterButton();
}

void ButtonAnimationBase::OnPointerUp(platform::PointerEventData&) {
  if (isDragDisableClick && isDragBtn) {
    isDragBtn = false;
    return;
  }
  // Cleared before the interactable test, so a disabled button does not carry an old drag into its
  // next press.
  isDragBtn = false;
  if (!interactable) return;
  isPointerDown = false;
  if (!isExitBtn) {
    OnClickUp();
  } else {
    isExitBtn = false;
    OnDragClick();
  }
}
