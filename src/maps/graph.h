#pragma once
// Designer curves of the economy: a level-indexed amount made of segments, each a keyframe
// curve stretched over a level range and a gold range. Product revenue and level-up prices
// are read from these.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation_curve.h"
#include "values/number.h"

namespace platform {
class ContentReader;
}

struct Segments {
  // Sampled at GetKey(level) in [0, 1]; the result is the fraction of the range to add.
  platform::AnimationCurve curve;
  int startLevel = 0;  // inclusive
  int endLevel = 0;    // inclusive; above startLevel, so GetKey never divides by zero
  Number startValue;   // amount at startLevel
  Number endValue;     // amount at endLevel

  float GetKey(int level) const;
  // endValue - startValue, unrounded; zero when endValue is not above startValue.
  Number GetRange() const;
  Number GetValueFromStart(const Number& value) const;
};

struct Graph {
  std::vector<Segments> segments;

  const std::vector<Segments>& SegmentList() const { return segments; }
  // Content guarantees at least one segment.
  const Segments& LastSegment() const { return segments.back(); }

  // Index of the first segment holding the level, or -1 (with a debug line).
  int GetSegment(int level) const;
  // The amount at a level: range x curve(key), unrounded, plus the start value, rounded as
  // asked. None for a level outside every segment.
  std::optional<Number> Calculator(int currentLevel, bool isRounding) const;
  // Calculator unrounded, times 2^coeff with rounding: each star doubles revenue.
  std::optional<Number> CalculatorStepPow(int currentLevel, int coeff) const;

  // {"segments": [...]}; each segment's curve defaults to a straight line from 0 to 1.
  static Graph Read(const platform::ContentReader& reader, std::string_view key);
};
