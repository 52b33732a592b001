#pragma once
// A random source that answers with the draws a test queued, in the caller's units, so a test
// can say "the percentage draw is exactly 100" instead of hunting for a seed. A draw outside
// the range the caller asked for, or one nobody queued, fails the test: both mean the code
// under test draws differently from what the test believes.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>

#include "platform/random.h"

namespace test_support {

class ScriptedRandom : public platform::RandomSource {
 public:
  // Answers for Value() and Range(float, float), in order.
  void QueueFloats(std::initializer_list<float> draws) {
    floats_.insert(floats_.end(), draws.begin(), draws.end());
  }
  // Answers for Range(int, int), in order.
  void QueueInts(std::initializer_list<int> draws) {
    ints_.insert(ints_.end(), draws.begin(), draws.end());
  }

  size_t pendingFloats() const { return floats_.size(); }
  size_t pendingInts() const { return ints_.size(); }

  float Value() override { return Range(0.f, 1.f); }

  float Range(float min, float max) override {
    if (floats_.empty()) {
      ADD_FAILURE() << "unexpected float draw in [" << min << ", " << max << "]";
      return min;
    }
    float draw = floats_.front();
    floats_.pop_front();
    float low = min < max ? min : max;
    float high = min < max ? max : min;
    if (!(draw >= low && draw <= high)) {
      ADD_FAILURE() << "queued float " << draw << " is outside [" << min << ", " << max << "]";
    }
    return draw;
  }

  int Range(int min, int maxExclusive) override {
    // Same contract as every source: an empty range answers min and consumes nothing.
    if (maxExclusive <= min) return min;
    if (ints_.empty()) {
      ADD_FAILURE() << "unexpected int draw in [" << min << ", " << maxExclusive << ")";
      return min;
    }
    int draw = ints_.front();
    ints_.pop_front();
    if (draw < min || draw >= maxExclusive) {
      ADD_FAILURE() << "queued int " << draw << " is outside [" << min << ", " << maxExclusive
                    << ")";
    }
    return draw;
  }

 private:
  std::deque<float> floats_;
  std::deque<int> ints_;
};

// Installs a source for one test and puts a fresh default back afterwards, so no test leaks
// its draws into the next.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(std::shared_ptr<platform::RandomSource> source) {
    platform::Random::SetSource(std::move(source));
  }
  ~ScopedRandomSource() { platform::Random::SetSource(nullptr); }
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
};

}  // namespace test_support
