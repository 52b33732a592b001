/*
 * Recomputes the framing every LateUpdate, so a new sizeBase, boundary or screen size takes effect
 * without another call.
 */
#include "maps/camera_auto_scale.h"

#include "platform/screen.h"

float CameraAutoScale::GetScreenRate() const {
  int w = platform::Screen::width();
  // At 1080 x 1920 this is 0.5 * 1920 / 1080 = 0.89, so 11 units across need a size of about 9.78.
  return w > 0 ? 0.5f * platform::Screen::height() / w : 0.5f;
}

void CameraAutoScale::Awake() {
  if (!cam) cam = GetComponent<platform::Camera>();
  if (!mobileTouchCamera) mobileTouchCamera = GetComponent<platform::MobileTouchCamera>();
}

void CameraAutoScale::LateUpdate() {
  float size = FramedSize();
  if (cam) cam->orthographicSize = size;
  if (mobileTouchCamera) {
    mobileTouchCamera->camZoomMin = size;
    mobileTouchCamera->camZoomMax = size;
    mobileTouchCamera->boundaryMin = boundaryMin;
    mobileTouchCamera->boundaryMax = boundaryMax;
  }
}
