#pragma once
// A named picture inside an atlas page. Sizes are in pixels; pixelsPerUnit turns them into
// world units for sprite renderers (interface images use 1 pixel = 1 canvas unit).

#include <string>

#include "platform/render_device.h"

namespace platform {

// 9-slice insets in pixels; the middle stretches, the corners keep their size.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  std::string name;
  TextureId texture = 0;
  RectInt rect;               // inside the page, y down
  Vector2 uvMin, uvMax;       // uvMin is the top-left corner
  Vector2 pivot{0.5f, 0.5f};  // from the bottom-left, 0..1
  float pixelsPerUnit = 100;
  SpriteBorder border;

  float width() const { return static_cast<float>(rect.width); }
  float height() const { return static_cast<float>(rect.height); }
  Vector2 worldSize() const { return {width() / pixelsPerUnit, height() / pixelsPerUnit}; }
};

}  // namespace platform
