#pragma once
// A designer curve: keyframes (time, value, in and out tangents) joined by cubic Hermite
// segments. Used as a custom tween ease and by anything in the content that needs a shaped
// value over time (procedural character motion, upgrade curves).

#include <string_view>
#include <vector>

namespace platform {

class ContentReader;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at this key
  float outTangent = 0;  // slope leaving it; an infinite tangent on either side holds the value
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: a smooth start and stop.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // An array field of keys {"time", "value", "inTangent", "outTangent"}; tangents default to 0.
  static AnimationCurve Read(const ContentReader& reader, std::string_view key);

  // Before the first key the first value, after the last the last value; 0 without keys.
  float Evaluate(float time) const;

  int AddKey(Keyframe key);  // index of the inserted key
  const std::vector<Keyframe>& keys() const { return keys_; }
  size_t length() const { return keys_.size(); }
  float firstTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
  float lastTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
