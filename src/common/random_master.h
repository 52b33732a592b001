#pragma once
// The game's random draws. Chances are percentages drawn as a uniform float in [0, 100], both
// ends included. Everything goes through platform::Random::Source(), so a seeded or scripted
// source decides every outcome.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/random.h"

namespace KVR::Common {

class RandomMaster {
 public:
  // True with `rate` percent chance: 0 never, 100 always but for a draw of exactly 100.
  static bool RandomRate(float rate);

  // Weighted index: with running sums s0 = 0, s1 = rate 0, s2 = rate 0 + rate 1, ..., the first
  // i with s_i <= draw < s_(i+1). listRate.size() when the rates add up to the draw or less, so
  // rates that sum to under 100 leave a "none of them" share.
  static int RandomRate(std::span<const float> listRate);
  static int RandomRate(const std::vector<float>& listRate) {
    return RandomRate(std::span<const float>(listRate));
  }

  // Uniform in [start, end), drawn again while it is one of `excepts`. When the range is empty
  // or every value of it is excepted there is nothing to draw: logs an error and returns start.
  static int RandomRangeExcept(int start, int end, const std::vector<int>& excepts);

  // A uniform element, or none for an empty list.
  template <typename T>
  static std::optional<T> RandomInList(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[Index(list.size())];
  }
  // A uniform element of a fixed array, which cannot be empty.
  template <typename T, std::size_t N>
  static const T& RandomInList(const std::array<T, N>& array) {
    static_assert(N > 0, "an empty array has no element to draw");
    return array[Index(N)];
  }

 private:
  static std::size_t Index(std::size_t count) {
    return static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(count)));
  }
};

}  // namespace KVR::Common
