#pragma once
// Tween properties of the interface pieces the screens animate. Each names the piece as its
// kill target, so killing the piece's tweens stops them.

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/rect_transform.h"
#include "platform/tween.h"

namespace ui_tween {

inline platform::TweenProperty<float> GroupAlpha(platform::CanvasGroup* group) {
  return {[group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, group,
          group->gameObject()};
}

// The alpha of an image or a text, keeping its colour.
inline platform::TweenProperty<float> GraphicAlpha(platform::Graphic* graphic) {
  return {[graphic] { return graphic->color.a; },
          [graphic](const float& a) { graphic->color.a = a; }, graphic, graphic->gameObject()};
}

inline platform::TweenProperty<platform::Vector2> SizeDelta(platform::RectTransform* rect) {
  return {[rect] { return rect->sizeDelta(); },
          [rect](const platform::Vector2& v) { rect->SetSizeDelta(v); }, rect, rect->gameObject()};
}

}  // namespace ui_tween
