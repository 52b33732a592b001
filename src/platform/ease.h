#pragma once
// Easing functions: map a tween's linear progress in [0, 1] to the progress applied to its
// property. The standard set (Penner's equations); out-quad is what a tween gets unless told.

#include <string_view>

namespace platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The usual back overshoot (about 10% past the end).
constexpr float kEaseOvershoot = 1.70158f;

// `overshootOrAmplitude` is the overshoot of the back eases and the amplitude (at least 1) of
// the elastic ones; `period` 0 gives the elastic eases their standard period.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kEaseOvershoot,
                float period = 0.f);

const char* EaseName(Ease ease);
// Reads a name written by EaseName ("OutBack"); false when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace platform
