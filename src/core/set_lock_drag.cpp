/*
 * Forwards a pointer press to the touch controller held by the game manager, and does nothing when
 * there is none.
 */
#include "core/set_lock_drag.h"

#include "core/game_manager.h"
#include "platform/touch_camera.h"

void SetLockDrag::OnPointerDown(platform::PointerEventData&) {
  SetInputOnLockedArea();
}

void SetLockDrag::SetInputOnLockedArea() {
  if (platform::TouchInputController* input = GameManager::Instance().TouchInput()) {
    input->OnEventTriggerPointerDown();
  }
}
