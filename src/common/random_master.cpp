/*
 * Percentage draws and a range draw with exceptions. Each RandomRate form makes one draw and
 * compares it with a rate or with running sums. RandomRangeExcept redraws until it hits a
 * permitted value, after NothingToDraw has ruled out ranges where that loop would never end.
 */
#include "common/random_master.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/log.h"

namespace KVR::Common {

bool RandomMaster::RandomRate(float rate) {
  return platform::Random::Range(0.f, 100.f) < rate;
}

int RandomMaster::RandomRate(std::span<const float> listRate) {
  float draw = platform::Random::Range(0.f, 100.f);
  float low = 0.f;
  for (std::size_t i = 0; i < listRate.size(); ++i) {
    float high = low + listRate[i];
    // Rates {20, 30} give the bands [0, 20) and [20, 50): a draw of 35 returns 1, a draw of 70
    // returns 2, the list size.
    if (low <= draw && draw < high) return static_cast<int>(i);
    low = high;
  }
  return static_cast<int>(listRate.size());
}

namespace {

// True when no value of [start, end) is left to draw.
bool NothingToDraw(int start, int end, const std::vector<int>& excepts) {
  if (end <= start) return true;
  // Widened first, since end - start can overflow an int.
  auto span = static_cast<int64_t>(end) - start;
  // Fewer exceptions than values: something is left without looking closer.
  if (static_cast<int64_t>(excepts.size()) < span) return false;
  std::vector<int> inside;
  std::copy_if(excepts.begin(), excepts.end(), std::back_inserter(inside),
               [&](int value) { return value >= start && value < end; });
  std::sort(inside.begin(), inside.end());
  // Without this, exceptions {1, 1} would seem to fill [1, 3) although 2 is free.
  inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
  return static_cast<int64_t>(inside.size()) == span;
}

}  // namespace

int RandomMaster::RandomRangeExcept(int start, int end, const std::vector<int>& excepts) {
  if (NothingToDraw(start, end, excepts)) {
    platform::Log::Error("RandomRangeExcept: no value of [" + std::to_string(start) + ", " +
                         std::to_string(end) + ") is left outside the " +
                         std::to_string(excepts.size()) + " exceptions; returning " +
                         std::to_string(start));
    return start;
  }
  int value;
  do {
    value = platform::Random::Range(start, end);
  } while (std::find(excepts.begin(), excepts.end(), value) != excepts.end());
  return value;
}

}  // namespace KVR::Common
