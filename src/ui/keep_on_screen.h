#pragma once
// Keeps a panel of a world-space canvas wholly on the screen: while it is shown, each frame it
// starts from its designed place and slides just enough to clear the screen's edges and the
// HUD's bars along them (a line's pop-up by the wall would otherwise be cut off).

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class RectTransform;
}

class KeepOnScreen : public platform::Component {
 public:
  // Kept free at the edges, in parts of the screen's width (sides) and height (top, bottom):
  // the HUD's bars stay clear.
  float sideMargin = 0.015f;
  float topMargin = 0.125f;
  float bottomMargin = 0.1f;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

 private:
  platform::RectTransform* rect_ = nullptr;
  platform::Vector2 home_;
};
