/*
 * Advances the texture offset by elapsed time and wraps it.
 */
#include "ui/background_scrolling.h"

#include <cmath>

#include "platform/time.h"

void BackgroundScrolling::Update() {
  if (!_img) return;
  const float dt = platform::Time::deltaTime();
  platform::Rect& uv = _img->uvRect;
  uv.x += _x * dt;
  uv.y += _y * dt;
  // Floor handles leftward motion too: -0.25 wraps to 0.75, where truncation would leave it
  // negative.
  uv.x -= std::floor(uv.x);
  uv.y -= std::floor(uv.y);
}
