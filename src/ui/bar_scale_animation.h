#pragma once
// A progress bar that grows by scaling its coloured part from one edge. The fill object's
// children get the inverse scale so icons and texts on it keep their shape; the clamped
// setters keep the value at 1e-4 or more so that inverse stays finite. At 1 an optional
// "full" object replaces the fill.

#include "platform/component.h"
#include "platform/game_object.h"
#include "ui/bar_mode.h"

class BarScaleAnimation : public platform::Component {
 public:
  static constexpr float kMinFill = 1e-4f;

  BarMode barMode = BarMode::HORIZONTAL_RIGHT;
  platform::GameObject* fillObject = nullptr;
  platform::GameObject* fillMaxObject = nullptr;  // optional
  float fill = 1;

  // Tweens to v over t seconds (a tween of the fill object: a new one replaces it);
  // AnimationFill clamps v to [1e-4, 1] first.
  void AnimationFill(float value, float time);
  void AnimationChangeFill(float value, float time);
  // Sets v at once; ForceFill clamps to [1e-4, 1] first.
  void ForceFill(float value);
  void ForceChangeFill(float value);
  void SetFill(float value);
  // Puts the fill object's pivot on the growing edge and zeroes its offsets.
  void ResetMode();
  platform::Vector2 GetModePivot() const;

  void Awake() override { ResetMode(); }

 private:
  bool Horizontal() const {
    return barMode == BarMode::HORIZONTAL_RIGHT || barMode == BarMode::HORIZONTAL_LEFT;
  }
};
