/*
 * Turns linear progress into eased progress, with one formula per curve, and maps curves to and
 * from their names. Elastic and bounce are written once as an out form: the in form is that curve
 * reversed, and the in-out form joins a half-size in and a half-size out at t = 0.5. Nothing here
 * keeps state. Most curves do not clamp t, so it is expected in [0, 1]; back and elastic results
 * may leave that range on the way.
 */
#include "platform/ease.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of equal curvature, each shifted to its own low point. They meet at 1: at t = 1 /
// 2.75 the first gives 7.5625 / 7.5625 = 1, and the second starts from the same height.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude, float period) {
  // The decay still leaves 2^-10 of the swing at t = 1, so the ends are returned exactly.
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  float s;
  if (amplitude < 1.f) {
    amplitude = 1.f;
    s = period / 4.f;
  } else {
    // The shift s makes the curve start at 0: there the sine equals -1 / amplitude, which cancels
    // the added 1. An amplitude of 1 needs a quarter period, as in the branch above.
    s = period / (2.f * kPi) * std::asin(1.f / amplitude);
  }
  return amplitude * std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * kPi) / period) + 1.f;
}

// In and in-out forms are built from the out form where the curve allows it, so the three
// stay consistent by construction.
float InFromOut(float (*out)(float), float t) {
  return 1.f - out(1.f - t);
}
// For bounce at t = 0.25, out(0.5) is about 0.766, so the result is 0.5 * (1 - 0.766), about
// 0.117.
float InOutFromOut(float (*out)(float), float t) {
  return t < 0.5f ? 0.5f * (1.f - out(1.f - 2.f * t)) : 0.5f * out(2.f * t - 1.f) + 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t, float k, float period) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.f);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1.f;
      return u * u * u + 1.f;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4.f * t * t * t : 1.f + 4.f * (t - 1.f) * (t - 1.f) * (t - 1.f);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1.f;
      return 1.f - u * u * u * u;
    }
    case Ease::InOutQuart:
      return t < 0.5f ? 8.f * t * t * t * t : 1.f - 8.f * std::pow(t - 1.f, 4.f);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1.f + std::pow(t - 1.f, 5.f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16.f * std::pow(t, 5.f) : 1.f + 16.f * std::pow(t - 1.f, 5.f);
    case Ease::InExpo:
      // The power alone would give 2^-10 at t = 0, so the start is pinned to 0.
      return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo:
      return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
      if (t <= 0.f) return 0.f;
      if (t >= 1.f) return 1.f;
      return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f)
                      : 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
    case Ease::InCirc:
      // Beyond t = 1 the root would be of a negative number and give NaN.
      return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t))
                      : 0.5f * (std::sqrt(1.f - (2.f * t - 2.f) * (2.f * t - 2.f)) + 1.f);
    case Ease::InElastic:
      return 1.f - OutElastic(1.f - t, k, period > 0 ? period : 0.3f);
    case Ease::OutElastic:
      return OutElastic(t, k, period > 0 ? period : 0.3f);
    case Ease::InOutElastic: {
      float p = period > 0 ? period : 0.45f;
      return t < 0.5f ? 0.5f * (1.f - OutElastic(1.f - 2.f * t, k, p))
                      : 0.5f * OutElastic(2.f * t - 1.f, k, p) + 0.5f;
    }
    case Ease::InBack:
      // Negative until t passes k / (k + 1), about 0.63 for the default k: this is the pull back
      // before the move.
      return t * t * ((k + 1.f) * t - k);
    case Ease::OutBack: {
      float u = t - 1.f;
      return u * u * ((k + 1.f) * u + k) + 1.f;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so k is enlarged to keep the overshoot near 10%:
      // 1.70158 becomes about 2.595.
      float s = k * 1.525f;
      if (t < 0.5f) {
        float u = 2.f * t;
        return 0.5f * (u * u * ((s + 1.f) * u - s));
      }
      float u = 2.f * t - 2.f;
      return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
    }
    case Ease::InBounce:
      return InFromOut(OutBounce, t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOutFromOut(OutBounce, t);
  }
  return t;
}

namespace {
// Must stay in the enum's order, because both functions below use the position here as the Ease
// value.
constexpr const char* kNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};
}  // namespace

const char* EaseName(Ease ease) {
  // A negative value becomes a huge index here, so it also yields the empty name.
  auto i = static_cast<size_t>(ease);
  return i < std::size(kNames) ? kNames[i] : "";
}

bool ParseEase(std::string_view name, Ease& out) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (name == kNames[i]) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  // An unknown name leaves out untouched, so a default set by the caller survives.
  return false;
}

}  // namespace platform
