#include "ui/keep_on_screen.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"

namespace {

// How far [lo, hi] must move to lie inside [low, high]; a span wider than the room keeps its
// low end in.
float Shift(float lo, float hi, float low, float high) {
  if (lo < low) return low - lo;
  if (hi > high) return std::max(high - hi, low - lo);
  return 0;
}

}  // namespace

void KeepOnScreen::Fit() {
  if (!rect_) {
    rect_ = gameObject()->GetComponent<platform::RectTransform>();
    if (!rect_) return;
    home_ = rect_->anchoredPosition();
  }
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  rect_->SetAnchoredPosition(home_);
  platform::Vector3 corners[4];
  rect_->GetWorldCorners(corners);
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const platform::Vector3& corner : corners) {
    const platform::Vector3 p = camera->WorldToScreenPoint(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (maxX <= minX || maxY <= minY) return;
  const float w = static_cast<float>(platform::Screen::width());
  const float h = static_cast<float>(platform::Screen::height());
  const float dx = Shift(minX, maxX, sideMargin * w, w - sideMargin * w);
  const float dy = Shift(minY, maxY, bottomMargin * h, h - topMargin * h);
  if (dx == 0 && dy == 0) return;
  // Screen pixels to the panel's own units: the panel is upright, so one ratio per axis.
  const platform::Vector2 size = rect_->size();
  rect_->SetAnchoredPosition(
      {home_.x + dx * size.x / (maxX - minX), home_.y + dy * size.y / (maxY - minY)});
}
