#pragma once
// The world view's vertical drag scroller: the first finger drags the content up and down, at
// most maxStep units a frame, and never past its ends (the end markers stay in view).
//
// Two ways to hold it. On a viewer of world content (a camera), the object moves against the
// finger, 30 units per screen height dragged, and an end is in view when the main camera sees
// it. With a viewport set, the object is a list's content on a screen canvas: it follows the
// finger, an end is in view when it lies inside the viewport's rectangle, and a drag stops with
// the end exactly on the viewport's edge.

#include "platform/component.h"
#include "platform/game_object.h"

namespace platform {
class RectTransform;
}

class CameraScroll : public platform::Component {
 public:
  static constexpr float kViewerDragScale = 30;  // units per screen height dragged

  platform::GameObject* maxBackground = nullptr;  // marks the top end of the content
  platform::GameObject* minBackground = nullptr;  // marks the bottom end
  platform::RectTransform* viewport = nullptr;    // set: this object is a list's content
  float maxStep = 1;                              // units moved at most per frame
  platform::Vector3 velocity;                     // last touch point, viewport coordinates
  platform::Vector3 velocityTemp;
  platform::Vector3 qt;  // last drag delta
  bool isEnd = true;     // the touch has ended
  platform::Vector3 hit_position, current_position, camera_position;

  // Whether the target is in view: inside the viewport's rectangle when one is set, else its
  // world position inside the main camera's view volume.
  bool IsVisible(const platform::GameObject* target) const;
  void Update() override;

 private:
  // The content's move for a drag of `delta` (viewport units), with its end clamp.
  float ContentMove(float delta) const;
};
