#include <cmath>

#include "sounds.h"

namespace synth {
namespace {

// A note of one oscillator with a pitch glide from `hz` to `hzEnd` and an exponential decay.
Buffer Blip(Osc::Shape shape, double hz, double hzEnd, double seconds, double decay,
            float duty = 0.5f, double attack = 0.003) {
  Buffer b(seconds);
  Osc osc(shape, duty);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = hz * std::pow(hzEnd / hz, t / seconds);
    float env = static_cast<float>(std::min(1.0, t / attack)) * ExpDecay(t, decay);
    b.s[i] = osc.Next(f) * env;
  }
  return b;
}

// A struck metal bar: inharmonic sine partials, the high ones dying first.
Buffer Bell(double hz, double seconds, double decay) {
  static const double kRatios[] = {1.0, 2.76, 5.40, 8.93};
  static const float kLevels[] = {1.0f, 0.45f, 0.22f, 0.1f};
  Buffer b(seconds);
  for (int p = 0; p < 4; ++p) {
    Osc osc(Osc::Shape::Sine);
    for (size_t i = 0; i < b.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      float env = static_cast<float>(std::min(1.0, t / 0.002)) * ExpDecay(t, decay / (1 + p));
      b.s[i] += osc.Next(hz * kRatios[p]) * kLevels[p] * env;
    }
  }
  return b;
}

// Band-passed noise whose centre moves from `from` to `to` Hz, under an envelope function.
template <class Env>
Buffer NoiseSweep(double seconds, double from, double to, double q, uint32_t seed, Env env) {
  Buffer b(seconds);
  Noise noise(seed);
  BandPass bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double centre = from * std::pow(to / from, t / seconds);
    b.s[i] = bp.Next(noise.Next(), centre, q) * env(t);
  }
  return b;
}

Buffer Click() {
  Buffer b = Blip(Osc::Shape::Sine, 1800, 1100, 0.05, 0.012);
  b.Mix(NoiseSweep(0.012, 4000, 3000, 1.5, 7, [](double t) { return ExpDecay(t, 0.003); }), 0,
        0.6f);
  return b;
}

Buffer Coin() {
  // The two-note "ka-ching" every coin game uses: B5 then E6, square-ish and bright.
  Buffer b(0.42);
  b.Mix(Blip(Osc::Shape::Pulse, 987.8, 987.8, 0.08, 0.2, 0.25f), 0);
  b.Mix(Blip(Osc::Shape::Pulse, 1318.5, 1318.5, 0.34, 0.12, 0.25f), 0.07);
  b.Mix(Bell(2637, 0.3, 0.12), 0.07, 0.25f);
  return b;
}

Buffer CookDone() {
  // Kitchen timer: two bell strikes, the second a fourth higher.
  Buffer b(1.4);
  b.Mix(Bell(1046.5, 1.2, 0.35), 0);
  b.Mix(Bell(1396.9, 1.2, 0.45), 0.16, 0.9f);
  return b;
}

Buffer OrderTaken() {
  // A friendly rising "bloop-bip" in triangle tone.
  Buffer b(0.3);
  b.Mix(Blip(Osc::Shape::Triangle, 660, 880, 0.1, 0.06), 0);
  b.Mix(Blip(Osc::Shape::Triangle, 1046.5, 1046.5, 0.18, 0.07), 0.085);
  return b;
}

Buffer LevelUp() {
  Buffer b(1.0);
  const int notes[] = {72, 76, 79, 84};  // C major arpeggio
  for (int i = 0; i < 4; ++i) {
    b.Mix(Blip(Osc::Shape::Pulse, MidiToHz(notes[i]), MidiToHz(notes[i]), 0.12, 0.08, 0.25f),
          0.065 * i, 0.8f);
  }
  // Held chord with a little vibrato as the reward.
  Buffer chord(0.75);
  const int held[] = {84, 88, 91};
  for (int n : held) {
    Osc osc(Osc::Shape::Pulse, 0.5f);
    OnePole lp;
    for (size_t i = 0; i < chord.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      double vib = 1.0 + 0.006 * std::sin(2 * kPi * 6 * t) * std::min(1.0, t / 0.2);
      chord.s[i] += lp.LowPass(osc.Next(MidiToHz(n) * vib), 3500) *
                    Adsr(t, 0.45, 0.01, 0.1, 0.6f, 0.28) * 0.4f;
    }
  }
  b.Mix(chord, 0.26);
  return b;
}

Buffer Star() {
  // Rising shimmer plus a few twinkles scattered above it.
  Buffer b(0.75);
  Osc osc(Osc::Shape::Sine), osc2(Osc::Shape::Sine);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = 1200 * std::pow(2.5, t / 0.4);
    float env = static_cast<float>(std::min(1.0, t / 0.02)) * ExpDecay(t, 0.18);
    float trem = 0.75f + 0.25f * static_cast<float>(std::sin(2 * kPi * 18 * t));
    b.s[i] = (osc.Next(f) + 0.4f * osc2.Next(f * 1.5)) * env * trem * 0.6f;
  }
  Noise pick(11);
  for (int k = 0; k < 6; ++k) {
    double at = 0.05 + 0.08 * k + pick.Uniform(0, 0.03);
    b.Mix(Bell(pick.Uniform(2400, 4200), 0.25, 0.06), at, 0.35f);
  }
  return b;
}

Buffer Unbox() {
  // Cardboard tear (low noise rip), a pop as the lid comes off, then a bright reveal.
  Buffer b(0.8);
  b.Mix(NoiseSweep(0.22, 500, 1400, 2.0, 21,
                   [](double t) {
                     float grain = 0.6f + 0.4f * static_cast<float>(std::sin(2 * kPi * 45 * t));
                     return static_cast<float>(std::min(1.0, t / 0.02)) * ExpDecay(t, 0.12) * grain;
                   }),
        0, 1.4f);
  b.Mix(Blip(Osc::Shape::Sine, 420, 160, 0.09, 0.03), 0.2, 0.9f);
  b.Mix(Bell(1568, 0.5, 0.18), 0.26, 0.6f);
  b.Mix(Bell(2093, 0.45, 0.15), 0.32, 0.45f);
  return b;
}

Buffer Tip() {
  // A few small coins landing in a pile: quick detuned pings.
  Buffer b(0.45);
  Noise pick(5);
  const double at[] = {0.0, 0.07, 0.12, 0.2};
  for (double t : at) {
    double f = pick.Uniform(2500, 3300);
    b.Mix(Bell(f, 0.22, 0.05), t, pick.Uniform(0.5f, 0.9f));
  }
  return b;
}

Buffer Confetti() {
  // Party popper: a band-passed bang, then paper crackle that thins out.
  Buffer b(1.0);
  b.Mix(NoiseSweep(0.12, 1800, 900, 1.2, 31, [](double t) { return ExpDecay(t, 0.025); }), 0, 2.0f);
  b.Mix(Blip(Osc::Shape::Sine, 180, 60, 0.12, 0.04), 0, 0.8f);
  Noise pick(77);
  for (int k = 0; k < 40; ++k) {
    double at = 0.06 + std::pow(pick.Uniform(0, 1), 1.6) * 0.8;
    double centre = pick.Uniform(3000, 7000);
    float gain = static_cast<float>(0.5 * std::exp(-at / 0.4));
    b.Mix(NoiseSweep(0.015, centre, centre, 3.0, 100 + k,
                     [](double t) { return ExpDecay(t, 0.003); }),
          at, gain * 4.5f);
  }
  b.Mix(Bell(2637, 0.5, 0.12), 0.05, 0.2f);
  return b;
}

Buffer CloudWhoosh() {
  // Air rushing past: noise through a band-pass that sweeps up and back while it swells.
  const double length = 1.0;
  Buffer b(length);
  Noise noise(41), noise2(43);
  BandPass bp, bp2;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double x = t / length;
    double centre = 300 + 1700 * std::sin(kPi * x);
    float env = static_cast<float>(std::pow(std::sin(kPi * std::min(1.0, x * 1.1)), 2.0));
    b.s[i] =
        (bp.Next(noise.Next(), centre, 1.2) + 0.5f * bp2.Next(noise2.Next(), centre * 1.9, 2)) *
        env;
  }
  return b;
}

Buffer Error() {
  // A soft low "bonk-bonk" that says no without being harsh.
  Buffer b(0.6);
  b.Mix(Blip(Osc::Shape::Pulse, 330, 311, 0.16, 0.09, 0.5f), 0);
  b.Mix(Blip(Osc::Shape::Pulse, 262, 247, 0.26, 0.1, 0.5f), 0.16);
  // Round it off so it is not a buzzer.
  OnePole lp;
  for (float& v : b.s) v = lp.LowPass(v, 1600);
  return b;
}

}  // namespace

const std::vector<SoundDef>& Effects() {
  static const std::vector<SoundDef> kEffects = {
      {"click", Click, 0.5f},        {"coin", Coin, 0.6f},
      {"cook_done", CookDone, 0.6f}, {"order_taken", OrderTaken, 0.55f},
      {"level_up", LevelUp, 0.65f},  {"star", Star, 0.6f},
      {"unbox", Unbox, 0.65f},       {"tip", Tip, 0.55f},
      {"confetti", Confetti, 0.65f}, {"cloud_whoosh", CloudWhoosh, 0.6f},
      {"error", Error, 0.42f},
  };
  return kEffects;
}

}  // namespace synth
