#pragma once
// Where the game's portrait screen sits in a window of any shape, and how a point on the window
// maps to it. The game is made for phones: a window at least as tall as 9:16 is all screen (a
// taller phone shows more of the map), a squarer or landscape one keeps a 9:16 frame as tall as
// the window, centred, with bars left and right.

#include "platform/math.h"
#include "platform/pixel_image.h"

namespace platform {

constexpr int kScreenAspectWidth = 9;
constexpr int kScreenAspectHeight = 16;

// The screen's rectangle in device pixels (top-left origin).
RectInt LetterboxViewport(int deviceWidth, int deviceHeight);
// A device pixel position (top-left origin) as a game screen point (bottom-left origin) on a
// screen of `screenWidth` x `screenHeight` shown in `viewport`. Points on the bars fall
// outside 0..size.
Vector2 DeviceToScreenPoint(Vector2 device, RectInt viewport, int screenWidth, int screenHeight);

}  // namespace platform
