/*
 * Turns pointer movement into a drag in screen pixels and pans an orthographic camera by it. The
 * controller's Update has to run before the camera's LateUpdate, which reads the drag, its flag
 * and the locked mark. LateUpdate limits the zoom first, because the pan scale and the boundary
 * clamp both depend on it.
 */
#include "platform/touch_camera.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace platform {

void TouchInputController::Update() {
  dragDelta_ = {};
  Vector2 pos = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    // The pointer-down handlers of this frame have already run (input phase), so a locked
    // area has marked the gesture by now.
    pressed_ = true;
    dragging_ = false;
    start_ = last_ = pos;
    return;
  }
  if (pressed_ && Input::GetMouseButton(0)) {
    if (!dragging_ && Vector2::Distance(pos, start_) >= dragStartDistance) {
      dragging_ = true;
      last_ = start_;
    }
    if (dragging_) {
      dragDelta_ = pos - last_;
      last_ = pos;
    }
    return;
  }
  // The locked mark is cleared after the release, not on the press, where it would wipe a mark
  // just made.
  if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) {
    pressed_ = dragging_ = false;
    lockedArea_ = false;
  }
}

Camera* MobileTouchCamera::Cam() const {
  return GetComponent<Camera>();
}

void MobileTouchCamera::LateUpdate() {
  Camera* cam = Cam();
  if (!cam) return;
  // The inner max keeps the bounds in order, as clamp requires.
  cam->orthographicSize =
      std::clamp(cam->orthographicSize, camZoomMin, std::max(camZoomMin, camZoomMax));
  auto* input = GetComponent<TouchInputController>();
  if (input && input->isDragging() && !input->isInputOnLockedArea()) {
    Vector2 d = input->dragDelta();
    // The view is 2 * size units high: size 5 on 1000 pixels gives 0.01, so 100 pixels pan 1 unit.
    float unitsPerPixel = Screen::height() > 0 ? 2 * cam->orthographicSize / Screen::height() : 0;
    Vector3 p = transform()->position();
    transform()->SetPosition({p.x - d.x * unitsPerPixel, p.y - d.y * unitsPerPixel, p.z});
  }
  ClampToBoundary();
}

void MobileTouchCamera::ClampToBoundary() {
  Camera* cam = Cam();
  if (!cam) return;
  float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
  Vector3 p = transform()->position();
  auto clampAxis = [](float v, float half, float lo, float hi) {
    // Limits of -10 and 10 with a half view of 4 leave -6 to 6; from a half view of 10 up, the
    // centre is used.
    if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
    return std::clamp(v, lo + half, hi - half);
  };
  p.x = clampAxis(p.x, halfW, boundaryMin.x, boundaryMax.x);
  p.y = clampAxis(p.y, halfH, boundaryMin.y, boundaryMax.y);
  transform()->SetPosition(p);
}

}  // namespace platform
