#pragma once
// Draws a figure: gives each part child of the SkeletonRenderer on the same object a sprite
// drawer and copies the pose's sprite, opacity and order onto it after the figure has moved.
// Kept apart from the runtime so logic-only figures (tests, the headless loop) need not pay for
// drawing unless their template asks for it.

#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

class SkeletonRenderer;
class SpriteRenderer;

class SkeletonSpriteDrawer : public Component {
 public:
  void LateUpdate() override;
  // Copies the current pose now (after a skin change outside the frame, for instance).
  void Refresh();

 private:
  struct Slot {
    GameObject* object = nullptr;
    SpriteRenderer* drawer = nullptr;
    std::string sprite;
  };
  SkeletonRenderer* figure_ = nullptr;
  std::vector<Slot> slots_;
};

}  // namespace platform
