/*
 * Evaluates keyframe curves over a key list sorted by time. The constructor and AddKey keep that
 * order, because Evaluate finds its segment by binary search. Inside a segment it blends both
 * values and both tangents with the cubic Hermite weights; outside the keys it holds the end
 * values.
 */
#include "platform/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/resources.h"

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with the same time keep their given order and a jump between two values stays
  // the right way round.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 == t0 ? 0.f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Read(const ContentReader& reader, std::string_view key) {
  std::vector<Keyframe> keys;
  for (const ContentReader& k : reader.Array(key)) {
    keys.push_back({k.Get<float>("time"), k.Get<float>("value"), k.Get<float>("inTangent", 0.f),
                    k.Get<float>("outTangent", 0.f)});
  }
  // Equal times pass; only a step backwards is reported.
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time < keys[i - 1].time) {
      reader.Fail(key, "keys must be in time order (key " + std::to_string(i) + ")");
    }
  }
  return AnimationCurve(std::move(keys));
}

int AnimationCurve::AddKey(Keyframe key) {
  // Goes behind keys of the same time: adding time 1 to keys at 0, 1, 2 returns index 2.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // First key strictly after `time`; the segment is [hi - 1, hi].
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(hi - 1);
  const Keyframe& b = *hi;
  float dt = b.time - a.time;
  if (dt <= 0.f) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped
  float s = (time - a.time) / dt;
  // Tangents are slopes per unit of time, hence the factor dt below. Halfway through, the four
  // weights are 0.5, 0.125, 0.5 and -0.125.
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace platform
