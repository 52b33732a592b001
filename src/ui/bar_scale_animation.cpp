/*
 * Draws a bar by scaling its fill object along one axis and giving the children the inverse scale,
 * so they are not squashed. Forced and animated changes end in SetFill and first kill the tween on
 * the fill's transform, so two tweens do not compete for the bar.
 */
#include "ui/bar_scale_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/rect_transform.h"
#include "platform/tween.h"

// Scaling leaves the pivot in place, so the pivot picks the edge the bar grows from: x = 0 pins
// the left edge and the fill spreads right.
platform::Vector2 BarScaleAnimation::GetModePivot() const {
  switch (barMode) {
    case BarMode::HORIZONTAL_RIGHT:
      return {0, 0.5f};
    case BarMode::HORIZONTAL_LEFT:
      return {1, 0.5f};
    case BarMode::VERTICAL_DOWN:
      return {0.5f, 0};
    case BarMode::VERTICAL_TOP:
      return {0.5f, 1};
  }
  return {0, 0.5f};
}

void BarScaleAnimation::ResetMode() {
  if (!fillObject) return;
  auto* rt = fillObject->GetComponent<platform::RectTransform>();
  if (!rt) return;
  rt->SetPivot(GetModePivot());
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

void BarScaleAnimation::SetFill(float v) {
  fill = v;
  if (fillObject) {
    platform::Transform& t = fillObject->transform();
    t.SetLocalScale(Horizontal() ? platform::Vector3{v, 1, 1} : platform::Vector3{1, v, 1});
    // Unclamped values (ForceChangeFill) may reach 0; the children must still get a finite scale.
    float inverse = 1.f / (std::fabs(v) < kMinFill ? kMinFill : v);
    // At v = 0.25 each child gets 4 on the bar's axis, and 0.25 * 4 = 1. The child's own scale on
    // that axis is replaced, not multiplied.
    for (platform::Transform* child : t.children()) {
      platform::Vector3 s = child->localScale();
      if (Horizontal()) {
        s.x = inverse;
      } else {
        s.y = inverse;
      }
      child->SetLocalScale(s);
    }
  }
  if (fillMaxObject) fillMaxObject->SetActive(v >= 1);
  // Without a full object the fill must stay visible at 1, or a full bar would vanish.
  if (fillObject) fillObject->SetActive(v < 1 || !fillMaxObject);
}

void BarScaleAnimation::ForceChangeFill(float value) {
  if (fillObject) platform::Tween::KillTweensOf(&fillObject->transform());
  SetFill(value);
}

void BarScaleAnimation::ForceFill(float value) {
  ForceChangeFill(std::clamp(value, kMinFill, 1.f));
}

void BarScaleAnimation::AnimationChangeFill(float value, float time) {
  if (!fillObject) {
    SetFill(value);
    return;
  }
  platform::Transform* target = &fillObject->transform();
  platform::Tween::KillTweensOf(target);
  // Starts from the stored fill, which SetFill updates on every step, so an interrupted change
  // continues from where it stopped.
  platform::Tween::Float(fill, value, time, [this](float v) { SetFill(v); })
      .SetTarget(target)
      .SetLink(gameObject());
}

void BarScaleAnimation::AnimationFill(float value, float time) {
  AnimationChangeFill(std::clamp(value, kMinFill, 1.f), time);
}
