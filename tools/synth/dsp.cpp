/*
 * Produces sound one sample per call at kRate and shapes it in a Buffer. Osc and the filters carry
 * state between calls, so each voice needs its own instance, stepped in time order, while Adsr
 * depends on time alone. Mix adds layers without limiting them; Normalize or SoftLimit brings the
 * sum down afterwards.
 */
#include "dsp.h"

#include <algorithm>

namespace synth {

void Buffer::Mix(const Buffer& other, double atSeconds, float gain) {
  // Rounds to the nearest sample, so 0.16 s starts at 3528; a negative time counts as 0.
  size_t start = static_cast<size_t>(std::max(0.0, atSeconds) * kRate + 0.5);
  if (s.size() < start + other.size()) s.resize(start + other.size(), 0.f);
  for (size_t i = 0; i < other.size(); ++i) s[start + i] += other.s[i] * gain;
}

float Buffer::Peak() const {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

void Buffer::Normalize(float peak) {
  float current = Peak();
  // A silent or empty buffer has peak 0, which would be a division by zero below.
  if (current <= 0) return;
  for (float& v : s) v *= peak / current;
}

void Buffer::SoftLimit() {
  for (float& v : s) {
    float a = std::fabs(v);
    // The curve leaves the straight part at 0.5 with slope 1, so there is no kink, and levels off
    // towards 1: an input of 1.0 gives 0.88.
    if (a > 0.5f) v = std::copysign(0.5f + 0.5f * std::tanh((a - 0.5f) / 0.5f), v);
  }
}

void Buffer::Declick(double fadeIn, double fadeOut) {
  size_t in = std::min(s.size(), static_cast<size_t>(fadeIn * kRate));
  size_t out = std::min(s.size(), static_cast<size_t>(fadeOut * kRate));
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

namespace {
// Rises from 0 to 1 over the last dt before the phase wraps and from -1 to 0 over the first dt
// after it, which turns a jump into a short ramp.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

float Osc::Next(double hz) {
  double dt = hz / kRate;
  double p = phase_;
  phase_ += dt;
  phase_ -= std::floor(phase_);
  switch (shape_) {
    case Shape::Sine:
      return static_cast<float>(std::sin(2 * kPi * p));
    case Shape::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Shape::Saw:
      return static_cast<float>(2 * p - 1 - PolyBlep(p, dt));
    case Shape::Pulse: {
      double v = p < duty_ ? 1.0 : -1.0;
      v += PolyBlep(p, dt);
      double q = p - duty_;
      q -= std::floor(q);
      v -= PolyBlep(q, dt);
      // Centre the waveform: a narrow pulse otherwise carries a DC offset.
      return static_cast<float>(v - (2.0 * duty_ - 1.0));
    }
  }
  return 0;
}

float Adsr(double t, double length, double a, double d, float sustain, double r) {
  auto held = [&](double x) -> double {
    if (x < 0) return 0;
    if (x < a) return x / a;
    if (x < a + d) return 1.0 - (1.0 - sustain) * (x - a) / d;
    return sustain;
  };
  if (t < length) return static_cast<float>(held(t));
  // The release starts from the level reached when the key is let go, even mid-attack, so a short
  // note does not jump.
  double level = held(length);
  double after = t - length;
  return after >= r ? 0.f : static_cast<float>(level * (1.0 - after / r));
}

float OnePole::LowPass(float x, double cutoff) {
  double a = 1.0 - std::exp(-2.0 * kPi * std::min(cutoff, kRate * 0.45) / kRate);
  y_ += static_cast<float>(a * (x - y_));
  return y_;
}

float BandPass::Next(float x, double centre, double q) {
  double f = 2.0 * std::sin(kPi * std::min(centre, kRate * 0.2) / kRate);
  float high = x - low_ - static_cast<float>(1.0 / q) * band_;
  band_ += static_cast<float>(f) * high;
  low_ += static_cast<float>(f) * band_;
  return band_;
}

}  // namespace synth
