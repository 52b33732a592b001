#include "maps/camera_scroll.h"

#include "platform/camera.h"
#include "platform/input.h"

namespace {
platform::Vector3 MoveTowards(platform::Vector3 from, platform::Vector3 to, float maxStep) {
  platform::Vector3 d = to - from;
  float len = d.Magnitude();
  if (len <= maxStep || len == 0) return to;
  return from + d / len * maxStep;
}
}  // namespace

bool CameraScroll::IsVisible(const platform::GameObject* target) const {
  platform::Camera* cam = platform::Camera::main();
  return target && cam && cam->IsVisible(target->transform().position());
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
      float target = local.y;
      if ((qt.y > 0 && !IsVisible(maxBackground)) || (qt.y < 0 && !IsVisible(minBackground))) {
        target += qt.y * 30;
      }
      transform()->SetLocalPosition(MoveTowards(local, {local.x, target, local.z}, 1));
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
