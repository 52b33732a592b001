/*
 * Scrolls content by changing its anchored position and pulling it back whenever a gap would show.
 * Dragging and gliding both go through Move, which applies the axis switches and the clamp. During
 * a drag, LateUpdate measures the content's speed; after release it spends that speed as a slowing
 * glide. The normalized positions translate between the content's offset and a 0 to 1 range.
 */
#include "platform/scroll_rect.h"

#include <cmath>

#include "platform/canvas_walker.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace platform {

RectTransform* ScrollRect::View() const {
  return viewport ? viewport : GetComponent<RectTransform>();
}

Rect ScrollRect::ContentRect() const {
  if (!content) return {};
  // The content is a direct child of the viewport, unrotated.
  Rect r = content->rect();
  Vector3 p = content->transform()->localPosition();
  Vector3 s = content->transform()->localScale();
  // Position 10, local left edge -50, width 100 and scale 2 give a left edge of -90 and a width of
  // 200.
  return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

Vector2 ScrollRect::ClampOffset() const {
  RectTransform* view = View();
  if (!content || !view) return {};
  Rect v = view->rect(), c = ContentRect();
  Vector2 d;
  if (c.width <= v.width) {
    d.x = v.xMin() - c.xMin();  // short content rests at the left
  } else if (c.xMin() > v.xMin()) {
    d.x = v.xMin() - c.xMin();
  } else if (c.xMax() < v.xMax()) {
    d.x = v.xMax() - c.xMax();
  }
  if (c.height <= v.height) {
    // With y up, the top is yMax. For a view from 0 to 100 and content from -250 to 50, the result
    // is 50, which brings the content's top to 100.
    d.y = v.yMax() - c.yMax();  // short content rests at the top
  } else if (c.yMax() < v.yMax()) {
    d.y = v.yMax() - c.yMax();
  } else if (c.yMin() > v.yMin()) {
    d.y = v.yMin() - c.yMin();
  }
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  return d;
}

void ScrollRect::Move(Vector2 delta) {
  if (!content) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  content->SetAnchoredPosition(content->anchoredPosition() + delta);
  // The full step is taken first and the overshoot then undone, so content stops exactly at the
  // edge. Speed is dropped only on the corrected axis.
  Vector2 fix = ClampOffset();
  if (fix.x != 0 || fix.y != 0) {
    content->SetAnchoredPosition(content->anchoredPosition() + fix);
    if (fix.x != 0) velocity.x = 0;
    if (fix.y != 0) velocity.y = 0;
  }
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* view = View();
  if (!content || !view) return 0;
  Rect v = view->rect(), c = ContentRect();
  // Content that fits has no scroll range; this also avoids dividing by zero when the heights
  // match.
  if (c.height <= v.height) return v.yMin() > c.yMin() ? 1.f : 0.f;
  return (v.yMin() - c.yMin()) / (c.height - v.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  RectTransform* view = View();
  if (!content || !view) return;
  Rect v = view->rect(), c = ContentRect();
  // View 0 to 100, content height 300 and value 0.75 put the content's bottom at -150; reading it
  // back gives 150 / 200 = 0.75.
  float wantMin = v.yMin() - Clamp01(value) * (c.height - v.height);
  content->SetAnchoredPosition(content->anchoredPosition() + Vector2{0, wantMin - c.yMin()});
}

float ScrollRect::horizontalNormalizedPosition() const {
  RectTransform* view = View();
  if (!content || !view) return 0;
  Rect v = view->rect(), c = ContentRect();
  if (c.width <= v.width) return v.xMin() > c.xMin() ? 1.f : 0.f;
  return (v.xMin() - c.xMin()) / (c.width - v.width);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  RectTransform* view = View();
  if (!content || !view) return;
  Rect v = view->rect(), c = ContentRect();
  float wantMin = v.xMin() - Clamp01(value) * (c.width - v.width);
  content->SetAnchoredPosition(content->anchoredPosition() + Vector2{wantMin - c.xMin(), 0});
}

void ScrollRect::OnPointerDown(PointerEventData&) {
  // Touching the view stops a glide even if no drag follows.
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* view = View();
  if (!content || !view) return;
  dragging_ = true;
  velocity = {};
  ScreenPointToLocalPoint(*view->gameObject(), data.position, pointerStart_);
  contentStart_ = lastContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* view = View();
  if (!dragging_ || !content || !view) return;
  Vector2 local;
  if (!ScreenPointToLocalPoint(*view->gameObject(), data.position, local)) return;
  // Measured from the drag's start, not the last event, so rounding does not build up and content
  // held at an edge moves again only once the pointer has come back.
  Vector2 target = contentStart_ + (local - pointerStart_);
  Move(target - content->anchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    Vector2 now = content->anchoredPosition();
    Vector2 frameVelocity = (now - lastContent_) / dt;
    // With dt 0.02 the speed moves a fifth of the way to this frame's value. Holding still before
    // release therefore lets it fade.
    velocity = velocity + (frameVelocity - velocity) * Clamp01(dt * 10);
    lastContent_ = now;
    return;
  }
  if (!inertia || (std::fabs(velocity.x) < 1 && std::fabs(velocity.y) < 1)) {
    velocity = {};
    return;
  }
  Move(velocity * dt);
  // The exponent makes slowing independent of frame rate: at 0.135, two half-second steps of about
  // 0.367 each equal one full second.
  velocity = velocity * std::pow(decelerationRate, dt);
}

}  // namespace platform
