#pragma once
// Float to int the way the game's int readings of gold want it: truncated toward zero, and
// saturated instead of undefined once the value leaves the int range.

#include <climits>

inline int TruncateToInt(float value) {
  if (value != value) return 0;  // NaN
  if (value >= 2147483648.0f) return INT_MAX;
  if (value < -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}
