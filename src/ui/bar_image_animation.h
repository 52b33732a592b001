#pragma once
// A progress bar made of two filled images: `black` (this object's image) shows the value and
// `icon` the rest, so together they always make the whole.

#include "platform/component.h"
#include "platform/image.h"
#include "ui/bar_mode.h"

class BarImageAnimation : public platform::Component {
 public:
  platform::Image* icon = nullptr;
  platform::Image* black = nullptr;
  BarMode barMode = BarMode::HORIZONTAL_RIGHT;
  float fill = 0;

  void ForceFill(float value);  // clamped to [0, 1]
  void ForceChangeFill(float value);
  void AnimationFill(float value, float time);  // clamped to [0, 1]
  void AnimationChangeFill(float value, float time);
  void SetFill(float value);

  void Awake() override;
};
