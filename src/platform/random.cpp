#include "platform/random.h"

#include <cmath>

namespace platform {
namespace {

// Value() draws an integer in [0, 2^24] and scales it: every such integer, and its quotient by
// 2^24, is exact in a float, so 1 (and a percentage draw of exactly 100) really occurs.
constexpr uint32_t kUnitSteps = 1u << 24;

std::shared_ptr<RandomSource> MakeDeviceSeeded() {
  std::random_device device;
  return std::make_shared<SeededRandom>(device());
}

std::shared_ptr<RandomSource>& CurrentSource() {
  static std::shared_ptr<RandomSource> source = MakeDeviceSeeded();
  return source;
}

std::shared_ptr<RandomSource>& EffectsSource() {
  static std::shared_ptr<RandomSource> source = MakeDeviceSeeded();
  return source;
}

// The effects stream of a seeded run: derived from the seed, apart from the game's own draws.
constexpr uint32_t kEffectsSeedMix = 0x9E3779B9u;

}  // namespace

float RandomSource::Range(float min, float max) {
  // lerp is exact at both ends, so max is reachable whatever rounding max - min would bring.
  return std::lerp(min, max, Value());
}

SeededRandom::SeededRandom(uint32_t seed) : seed_(seed), engine_(seed) {}

float SeededRandom::Value() {
  return static_cast<float>(Below(kUnitSteps + 1)) / static_cast<float>(kUnitSteps);
}

int SeededRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The span of two ints can exceed INT_MAX but always fits 32 unsigned bits.
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

uint32_t SeededRandom::Below(uint32_t bound) {
  // Reject the low words that would make a plain modulo favour small results.
  uint32_t threshold = (0u - bound) % bound;
  uint32_t word;
  do {
    word = static_cast<uint32_t>(engine_());
  } while (word < threshold);
  return word % bound;
}

RandomSource& Random::Source() {
  return *CurrentSource();
}

RandomSource& Random::Effects() {
  return *EffectsSource();
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
  if (!source) EffectsSource() = MakeDeviceSeeded();
  CurrentSource() = source ? std::move(source) : MakeDeviceSeeded();
}

void Random::Seed(uint32_t seed) {
  CurrentSource() = std::make_shared<SeededRandom>(seed);
  EffectsSource() = std::make_shared<SeededRandom>(seed ^ kEffectsSeedMix);
}

}  // namespace platform
