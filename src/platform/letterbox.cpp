/*
 * Fits the portrait screen into a window and converts window points to it, flipping y.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

RectInt LetterboxViewport(int w, int h) {
  if (w <= 0 || h <= 0) return {};
  // A 1920 x 1080 window gives 607.5, rounded to 608, with 656 left of it; 1080 x 2400 is capped
  // at 1080.
  const int gw =
      std::min(w, static_cast<int>(std::lround(static_cast<double>(h) * kScreenAspectWidth /
                                               kScreenAspectHeight)));
  return {(w - gw) / 2, 0, gw, h};
}

Vector2 DeviceToScreenPoint(Vector2 device, RectInt vp, int screenWidth, int screenHeight) {
  float sx = (device.x - vp.x) * screenWidth / std::max(1, vp.width);
  float sy = (vp.y + vp.height - device.y) * screenHeight / std::max(1, vp.height);
  return {sx, sy};
}

}  // namespace platform
