#pragma once
// Grows its object from small to full size each time it is shown, with a little overshoot:
// for short notices that are shown and hidden by switching their object.

#include "platform/component.h"
#include "platform/tween.h"

class PopInOnEnable : public platform::Component {
 public:
  float fromScale = 0.4f;
  float seconds = 0.25f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Tween grow_;
};
