/*
 * Splits one value between two images as v and 1 - v, at once or through a tween. The tween is
 * tied to `black`, so without that image an animated change happens immediately.
 */
#include "ui/bar_image_animation.h"

#include <algorithm>

#include "platform/tween.h"

void BarImageAnimation::Awake() {
  if (!black) black = GetComponent<platform::Image>();
}

// Leaves a running tween alone, which would overwrite this value on its next step; ForceChangeFill
// kills it first.
void BarImageAnimation::SetFill(float v) {
  if (black) black->fillAmount = v;
  if (icon) icon->fillAmount = 1 - v;
  fill = v;
}

void BarImageAnimation::ForceChangeFill(float value) {
  if (black) platform::Tween::KillTweensOf(black);
  SetFill(value);
}

void BarImageAnimation::ForceFill(float value) {
  ForceChangeFill(std::clamp(value, 0.f, 1.f));
}

void BarImageAnimation::AnimationChangeFill(float value, float time) {
  if (!black) {
    SetFill(value);
    return;
  }
  platform::Tween::KillTweensOf(black);
  // Starts from what the image shows, so a change made midway at 0.4 continues from 0.4 without a
  // jump.
  platform::Tween::Float(black->fillAmount, value, time,
                         [this](float v) {
                           black->fillAmount = v;
                           if (icon) icon->fillAmount = 1 - v;
                           fill = v;
                         })
      .SetTarget(black)
      .SetLink(gameObject());
}

void BarImageAnimation::AnimationFill(float value, float time) {
  AnimationChangeFill(std::clamp(value, 0.f, 1.f), time);
}
