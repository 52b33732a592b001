#pragma once
// Lets taps through the (nearly) clear pixels of its object's image to whatever lies behind:
// for art that does not fill its rectangle, such as round buttons and the visitor's glow.
// Set once when the component wakes; the image keeps the threshold after that.

#include "platform/component.h"

class AlphaHit : public platform::Component {
 public:
  static constexpr float kMinimumAlpha = 0.1f;

  void Awake() override;
};
