/*
 * Turns a level into an amount by finding the segment that holds it, sampling that segment's curve
 * and scaling the result to its value range. Read builds the segments and checks what the
 * arithmetic relies on. A level outside the segments comes back as an empty optional, so callers
 * have to test the result.
 */
#include "maps/graph.h"

#include <cmath>
#include <string>

#include "maps/content_fields.h"
#include "platform/log.h"
#include "platform/resources.h"

float Segments::GetKey(int level) const {
  return static_cast<float>(level - startLevel) / static_cast<float>(endLevel - startLevel);
}

Number Segments::GetRange() const {
  return endValue.Subtract(startValue, false);
}

Number Segments::GetValueFromStart(const Number& value) const {
  return value.Subtract(startValue, false);
}

// Where two segments share a boundary level the earlier one wins: with 0 to 10 and 10 to 20, level
// 10 is read at key 1 of the first.
int Graph::GetSegment(int level) const {
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].startLevel <= level && level <= segments[i].endLevel) {
      return static_cast<int>(i);
    }
  }
  platform::Log::Debug("Khong co khoang nao chua level: " + std::to_string(level));
  return -1;
}

std::optional<Number> Graph::Calculator(int currentLevel, bool isRounding) const {
  const int i = GetSegment(currentLevel);
  if (i < 0) return std::nullopt;
  const Segments& s = segments[static_cast<size_t>(i)];
  // Level 15 in a segment from 10 to 20 has key 0.5; on a straight curve from 100 to 300 that
  // gives 200 x 0.5 + 100 = 200.
  const float f = s.curve.Evaluate(s.GetKey(currentLevel));
  return s.GetRange().Multiply(f, false).AddNumber(s.startValue, isRounding);
}

std::optional<Number> Graph::CalculatorStepPow(int currentLevel, int coeff) const {
  // Kept unrounded so that the power of two does not enlarge a rounding error: 10.4 with coeff 3
  // is 83.2 before the final rounding, not 80.
  std::optional<Number> value = Calculator(currentLevel, false);
  if (!value) return std::nullopt;
  return value->Multiply(std::pow(2.f, static_cast<float>(coeff)), true);
}

Graph Graph::Read(const platform::ContentReader& reader, std::string_view key) {
  Graph graph;
  platform::ContentReader g = reader.Child(key);
  auto list = g.Array("segments");
  if (list.empty()) g.Fail("segments", "expected at least one segment");
  for (const platform::ContentReader& r : list) {
    Segments s;
    s.startLevel = r.GetInt("startLevel", 0, 1000000);
    s.endLevel = r.GetInt("endLevel", 0, 1000000);
    if (s.endLevel <= s.startLevel) {
      r.Fail("endLevel", "expected a level above startLevel (" + std::to_string(s.startLevel) +
                             "), found " + std::to_string(s.endLevel));
    }
    s.startValue = map_content::GetNumber(r, "startValue");
    s.endValue = map_content::GetNumber(r, "endValue");
    s.curve = r.Has("curve") ? platform::AnimationCurve::Read(r, "curve")
                             : platform::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    if (s.curve.length() == 0) r.Fail("curve", "expected at least one key");
    graph.segments.push_back(std::move(s));
  }
  return graph;
}
