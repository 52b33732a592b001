#pragma once
// Turns the pointer into interface and world events. Each frame it ray casts at the pointer —
// screen-space canvases first (front-most canvas, then front-most graphic), then what lies in
// the world under the camera (world canvases and 2D colliders, by sorting layer and order) —
// and sends down, up, click, begin drag, drag, end drag, enter and exit.
//
// A drag starts once the pointer has moved pixelDragThreshold pixels from the press; when the
// drag goes to another object than the press, the press gets its up and no click follows.

#include <vector>

#include "platform/pointer_events.h"

namespace platform {

class EventSystem {
 public:
  static EventSystem& current();
  static void Reset();

  bool enabled = true;
  float pixelDragThreshold = 10;

  // Every hit under `screen`, front-most first.
  void RaycastAll(Vector2 screen, std::vector<RaycastResult>& results) const;
  // Whether the pointer is over anything that takes rays.
  bool IsPointerOverGameObject() const;
  // One frame of pointer events (the engine's input phase).
  void Process();

  PointerEventData& pointer() { return data_; }
  // Lets go of an object that is being freed.
  void Forget(GameObject* object);
  // The same for the current event system, if there is one (a destroyed-object observer).
  static void ForgetInCurrent(GameObject* object);

 private:
  void HandleEnterExit(GameObject* target);

  PointerEventData data_;
};

}  // namespace platform
