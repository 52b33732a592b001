#pragma once
// Keeps a panel of a world-space canvas wholly on the screen: while it is shown, each frame it
// starts from its designed place and slides just enough to clear the screen's edges (a line's
// pop-up by the wall would otherwise be cut off).

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class RectTransform;
}

class KeepOnScreen : public platform::Component {
 public:
  float margin = 0.015f;  // kept free at each edge, in parts of the screen's width

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

 private:
  platform::RectTransform* rect_ = nullptr;
  platform::Vector2 home_;
};
