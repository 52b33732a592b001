#pragma once
// Building blocks of the sound tool: a mono float buffer and the few oscillators, envelopes and
// filters the game's sounds are made of. Everything is deterministic (own noise generator), so
// running the tool twice writes the same files.

#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Buffer {
  std::vector<float> s;
  explicit Buffer(double seconds = 0) : s(static_cast<size_t>(seconds * kRate + 0.5), 0.f) {}
  size_t size() const { return s.size(); }
  // Adds `other` starting at `atSeconds`, growing as needed.
  void Mix(const Buffer& other, double atSeconds, float gain = 1.f);
  float Peak() const;
  // Scales so the loudest sample sits at `peak` (linear).
  void Normalize(float peak);
  // Gentle saturation above ~-6 dBFS instead of hard clipping.
  void SoftLimit();
  // Short fades at both ends so a one-shot never starts or ends with a click.
  void Declick(double fadeIn = 0.002, double fadeOut = 0.01);
};

inline double MidiToHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}
  float Next() {  // uniform in [-1, 1]
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
  }
  float Uniform(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

 private:
  uint32_t state_;
};

// Phase-accumulating oscillator; the pulse uses PolyBLEP so high notes do not alias into
// a harsh buzz at our low sample rate.
class Osc {
 public:
  enum class Shape { Sine, Triangle, Pulse, Saw };
  explicit Osc(Shape shape, float duty = 0.5f) : shape_(shape), duty_(duty) {}
  float Next(double hz);

 private:
  Shape shape_;
  float duty_;
  double phase_ = 0;
};

// Attack-decay-sustain-release in seconds; `length` is when the key is let go.
float Adsr(double t, double length, double a, double d, float sustain, double r);
inline float ExpDecay(double t, double seconds) {
  return static_cast<float>(std::exp(-t / seconds));
}

class OnePole {  // low-pass; cutoff in Hz may change per sample
 public:
  float LowPass(float x, double cutoff);
  float HighPass(float x, double cutoff) { return x - LowPass(x, cutoff); }

 private:
  float y_ = 0;
};

// Resonant state-variable band-pass, for noise swooshes and pops.
class BandPass {
 public:
  float Next(float x, double centre, double q);

 private:
  float low_ = 0, band_ = 0;
};

}  // namespace synth
