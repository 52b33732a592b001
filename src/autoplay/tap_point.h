#pragma once
// Where a finger would touch an object on screen, and whether a touch there would reach it.
// World tap targets are 2D colliders seen through the main camera; interface targets are
// rectangles of a canvas. A point counts only when the front-most thing under it is the
// object or one of its children: a popup over a button hides the button.

#include <optional>

#include "platform/math.h"

namespace platform {
class GameObject;
}

// The screen point (pixels, bottom-left origin) at the middle of the object's touch area, or
// none when it has no collider or interface rectangle, or lies off the screen.
std::optional<platform::Vector2> TapPointOf(const platform::GameObject& object);

// Whether a press at `screen` lands on `target` (or a child of it).
bool TouchReaches(const platform::GameObject& target, platform::Vector2 screen);

// The point to tap `target` at: its touch point when a press there reaches it; none otherwise.
std::optional<platform::Vector2> ReachablePoint(const platform::GameObject& target);
