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
// The same for the point at (u, v) of the touch area, each from 0 (left, bottom) to 1.
std::optional<platform::Vector2> TapPointOf(const platform::GameObject& object, float u, float v);

// Whether a press at `screen` lands on `target` (or a child of it).
bool TouchReaches(const platform::GameObject& target, platform::Vector2 screen);

// The point to tap `target` at: its middle when a press there reaches it, else the first point
// of a grid over its touch area that does (the part a covering piece leaves free); none when
// no point reaches it.
std::optional<platform::Vector2> ReachablePoint(const platform::GameObject& target);

// The front-most object a press at `screen` hits, or null.
platform::GameObject* FrontObjectAt(platform::Vector2 screen);
// Whether `object` is `ancestor` or lies under it.
bool IsWithin(const platform::GameObject* object, const platform::GameObject& ancestor);
