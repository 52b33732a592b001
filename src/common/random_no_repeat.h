#pragma once
// Draws every element of a collection once before any repeats, then starts a new cycle: for
// picks that should feel varied rather than merely random.

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"

namespace KVR::Common {

template <typename T>
class RandomNoRepeat {
 public:
  std::vector<T> listRandom;  // the source elements, copied at construction
  std::vector<T> ListTemp;    // the elements not yet drawn in this cycle

  RandomNoRepeat() = default;
  explicit RandomNoRepeat(std::vector<T> list) : listRandom(list), ListTemp(std::move(list)) {}

  // A uniform element of those left in the cycle; refills the cycle when it is used up. An
  // empty source has nothing to give: logs an error and returns a default T.
  T Random() {
    if (ListTemp.empty()) ListTemp = listRandom;
    if (ListTemp.empty()) {
      platform::Log::Error("RandomNoRepeat: drawing from an empty list");
      return T{};
    }
    int index = platform::Random::Range(0, static_cast<int>(ListTemp.size()));
    T value = ListTemp[static_cast<std::size_t>(index)];
    // Equal elements are interchangeable, so the first equal one goes rather than the one drawn.
    ListTemp.erase(std::find(ListTemp.begin(), ListTemp.end(), value));
    return value;
  }
};

}  // namespace KVR::Common
