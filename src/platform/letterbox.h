#pragma once
// Where the phone's 9:16 screen sits in a window of any shape: as large as fits, centred, with
// bars on the two other sides; and how a point on the window maps to the game screen.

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
