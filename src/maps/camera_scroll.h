#pragma once
// The world view's vertical drag scroller: the first finger drags the content up and down, at
// most one unit a frame, and never past its ends (the end markers stay in view).

#include "platform/component.h"
#include "platform/game_object.h"

class CameraScroll : public platform::Component {
 public:
  platform::GameObject* maxBackground = nullptr;  // marks the top end of the content
  platform::GameObject* minBackground = nullptr;  // marks the bottom end
  platform::Vector3 velocity;                     // last touch point, viewport coordinates
  platform::Vector3 velocityTemp;
  platform::Vector3 qt;  // last drag delta
  bool isEnd = true;     // the touch has ended
  platform::Vector3 hit_position, current_position, camera_position;

  // Whether the target's world position is inside the main camera's view volume.
  bool IsVisible(const platform::GameObject* target) const;
  void Update() override;
};
