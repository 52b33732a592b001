#pragma once
// The engine's random source. Every draw of the game goes through Random::Source(), so tests,
// the autoplayer and `--seed N` can make a run repeat exactly; particles draw from a second
// stream, Random::Effects(), so the look of a run never steers its play.

#include <cstdint>
#include <memory>
#include <random>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Uniform in [0, 1]; both 0 and 1 occur.
  virtual float Value() = 0;
  // Uniform between min and max, both ends included (percentage chances draw Range(0, 100)).
  virtual float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when the range is empty.
  virtual int Range(int min, int maxExclusive) = 0;
};

// Mersenne Twister with a known seed. The draws are built from the generator's raw 32-bit words
// rather than the standard distributions, whose results differ between standard libraries: a
// seed must replay the same run on every build.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed);

  using RandomSource::Range;
  float Value() override;
  int Range(int min, int maxExclusive) override;

  uint32_t seed() const { return seed_; }

 private:
  // Uniform in [0, bound); bound > 0.
  uint32_t Below(uint32_t bound);

  uint32_t seed_;
  std::mt19937 engine_;
};

class Random {
 public:
  // The source the game draws from; a device-seeded SeededRandom unless replaced. Do not keep
  // the reference across SetSource or Seed: the old source is released.
  static RandomSource& Source();
  // Draws for what only has to look random (particles): a stream of its own, so whether an
  // effect plays, or how many pieces it has, never changes what the game draws next.
  static RandomSource& Effects();
  // Replaces the game's source; null restores fresh device-seeded ones (effects too).
  static void SetSource(std::shared_ptr<RandomSource> source);
  // Makes every following draw repeatable, the effects' stream with them.
  static void Seed(uint32_t seed);

  static float Value() { return Source().Value(); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
};

}  // namespace platform
