#pragma once
// The touch camera controller: drag one finger to pan the camera, inside a boundary, with the
// zoom held between two limits (the game pins both to one size). A gesture that began on a
// locked area (an interface panel, a pressed button) does not pan: whatever the finger went
// down on marks it during the press, and the mark lasts until the finger lifts.

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Camera;

class TouchInputController : public Component {
 public:
  // Screen pixels the finger must move before a press becomes a drag.
  float dragStartDistance = 12;

  bool isInputOnLockedArea() const { return lockedArea_; }
  void SetIsInputOnLockedArea(bool locked) { lockedArea_ = locked; }
  // Called by pointer-down handlers of locked areas.
  void OnEventTriggerPointerDown() { lockedArea_ = true; }

  bool isDragging() const { return dragging_; }
  // The drag's movement this frame, screen pixels (zero while not dragging).
  Vector2 dragDelta() const { return dragDelta_; }

  void Update() override;

 private:
  bool lockedArea_ = false;
  bool pressed_ = false;
  bool dragging_ = false;
  Vector2 start_, last_, dragDelta_;
};

class MobileTouchCamera : public Component {
 public:
  float camZoomMin = 4;
  float camZoomMax = 12;
  // The visible area stays inside this rectangle (centred on it when larger).
  Vector2 boundaryMin{-10, -10};
  Vector2 boundaryMax{10, 10};

  void LateUpdate() override;
  // Moves the camera back inside the boundary.
  void ClampToBoundary();

 private:
  Camera* Cam() const;
};

}  // namespace platform
