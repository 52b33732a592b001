#include "ui/bar_image_animation.h"

#include <algorithm>

#include "ui/value_tween.h"

void BarImageAnimation::Awake() {
  if (!black) black = GetComponent<platform::Image>();
}

void BarImageAnimation::SetFill(float v) {
  if (black) black->fillAmount = v;
  if (icon) icon->fillAmount = 1 - v;
  fill = v;
}

void BarImageAnimation::ForceChangeFill(float value) {
  StopRoutine(tween_);
  SetFill(value);
}

void BarImageAnimation::ForceFill(float value) { ForceChangeFill(std::clamp(value, 0.f, 1.f)); }

void BarImageAnimation::AnimationChangeFill(float value, float time) {
  StopRoutine(tween_);
  float from = black ? black->fillAmount : fill;
  tween_ = StartValueTween(this, from, value, time, [this](float v) {
    if (black) black->fillAmount = v;
    if (icon) icon->fillAmount = 1 - v;
    fill = v;
  });
}

void BarImageAnimation::AnimationFill(float value, float time) {
  AnimationChangeFill(std::clamp(value, 0.f, 1.f), time);
}
