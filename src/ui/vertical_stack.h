#pragma once
// Keeps the shown children of an object in a column from its top, in sibling order, without
// gaps for the hidden ones: rows that come and go (running boosters) close up.

#include "platform/component.h"

class VerticalStack : public platform::Component {
 public:
  float spacing = 0;  // between two shown children, reference units

  // Runs each frame after the game's updates, so rows shown or hidden this frame are placed
  // before the frame is drawn.
  void LateUpdate() override { Arrange(); }
  void Arrange();
};
