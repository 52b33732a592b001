#pragma once
// The cloud curtain of the scene transition: clouds that drift in over the screen while it
// fades in, and drift out to their marks while it fades out.

#include <vector>

#include "platform/math.h"
#include "ui/popup_animation_base.h"

namespace platform {
class GameObject;
}

struct Clound {
  platform::GameObject* clondIcon = nullptr;  // the cloud image
  platform::GameObject* movePoint = nullptr;  // where the cloud goes when the curtain opens
  // Local position the cloud returns to when the curtain closes; the origin until recorded.
  platform::Vector3 oldPosition;

  platform::GameObject* CloundIcon() const { return clondIcon; }
  platform::GameObject* MovePoint() const { return movePoint; }
  void PlayShowAnimation(float duration);
  void PlayHideAnimation(float duration);
};

class CloundUI : public PopupAnimationBase {
 public:
  std::vector<Clound> clounds;
  float cloundMoveTime = 0.3f;  // seconds

  float ScaleTime() const { return cloundMoveTime; }

  void Show() override;
  void Hide() override;
  void SetStatusPopup(bool isEnable);
};
