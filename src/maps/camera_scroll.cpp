/*
 * Turns the first finger's movement into a vertical move of this object. Update keeps the last
 * touch point in velocity; each Moved phase takes the difference from it and moves only while the
 * end being dragged toward is out of view. With a viewport set, ContentMove converts and clamps
 * the drag; otherwise MoveTowards caps the step.
 */
#include "maps/camera_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"

namespace {

// Half a pixel: an end resting on the viewport's edge counts as in view.
constexpr float kEdgeSlack = 0.5f;

platform::Vector3 MoveTowards(platform::Vector3 from, platform::Vector3 to, float maxStep) {
  platform::Vector3 d = to - from;
  float len = d.Magnitude();
  // The zero test keeps the division below from dividing by zero, whatever maxStep is.
  if (len <= maxStep || len == 0) return to;
  return from + d / len * maxStep;
}

struct Span {
  float bottom, top;
};

// Reads corners 0 and 1 as the two ends of one side edge; min and max keep bottom below top if the
// rectangle is flipped.
Span ScreenSpan(const platform::RectTransform* rect) {
  platform::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  return {std::min(corners[0].y, corners[1].y), std::max(corners[0].y, corners[1].y)};
}

}  // namespace

bool CameraScroll::IsVisible(const platform::GameObject* target) const {
  if (!target) return false;
  const platform::Vector3 p = target->transform().position();
  if (viewport) {
    const Span view = ScreenSpan(viewport);
    return p.y >= view.bottom - kEdgeSlack && p.y <= view.top + kEdgeSlack;
  }
  platform::Camera* cam = platform::Camera::main();
  return cam && cam->IsVisible(p);
}

float CameraScroll::ContentMove(float delta) const {
  const platform::Transform* parent = transform()->parent();
  // Local positions are in the parent's units, so screen distances are divided by its scale.
  const float scale = parent ? parent->lossyScale().y : 1;
  if (scale == 0) return 0;
  // Following the finger: down the screen (delta > 0) moves the content down.
  float move = -delta * static_cast<float>(platform::Screen::height()) / scale;
  // With height 1920 and scale 2, a delta of 0.01 gives -9.6 units, which a maxStep of 1 cuts to
  // -1. maxStep must not be negative, since std::clamp needs its low bound first.
  move = std::clamp(move, -maxStep, maxStep);
  const Span view = ScreenSpan(viewport);
  if (move < 0 && maxBackground) {
    const float room = (maxBackground->transform().position().y - view.top) / scale;
    // With 0.4 units of room a move of -1 becomes -0.4. A marker already past the edge gives
    // negative room, taken as 0 so the content is not pushed back.
    move = std::max(move, -std::max(room, 0.f));
  } else if (move > 0 && minBackground) {
    const float room = (view.bottom - minBackground->transform().position().y) / scale;
    move = std::min(move, std::max(room, 0.f));
  }
  return move;
}

void CameraScroll::Update() {
  platform::Camera* cam = platform::Camera::main();
  if (!cam || platform::Input::touchCount() < 1) return;
  platform::Touch touch = platform::Input::GetTouch(0);
  platform::Vector3 p = cam->ScreenToViewportPoint({touch.position.x, touch.position.y, 0});
  switch (touch.phase) {
    case platform::TouchPhase::Began:
      velocity = p;
      isEnd = false;
      break;
    case platform::TouchPhase::Moved: {
      qt = velocity - p;
      platform::Vector3 local = transform()->localPosition();
      // qt is the old point minus the new, so a finger moving down gives a positive y and heads
      // for the top end. Each end blocks only its own direction, leaving the way back free.
      const bool towardTop = qt.y > 0 && !IsVisible(maxBackground);
      const bool towardBottom = qt.y < 0 && !IsVisible(minBackground);
      if (towardTop || towardBottom) {
        if (viewport) {
          local.y += ContentMove(qt.y);
          transform()->SetLocalPosition(local);
        } else {
          const platform::Vector3 target{local.x, local.y + qt.y * kViewerDragScale, local.z};
          transform()->SetLocalPosition(MoveTowards(local, target, maxStep));
        }
      }
      // Stored even when the move was refused, so a drag spent against an end does not come back
      // later as a jump.
      velocity = p;
      break;
    }
    case platform::TouchPhase::Ended:
    case platform::TouchPhase::Canceled:
      isEnd = true;
      break;
    case platform::TouchPhase::Stationary:
      break;
  }
}
