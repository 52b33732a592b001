/*
 * Checks the random sources the game draws from: the seeded generator, the mapping of a unit draw
 * onto a float range, and the static Random functions that forward to a replaceable shared source.
 * Sampling tests use fixed seeds, so a failure can be repeated; where an exact draw matters, a
 * scripted source supplies it. The shared source outlives a test, so a test that changes it has to
 * put it back.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "support/scripted_random.h"

namespace {

using platform::Random;
using platform::SeededRandom;

// Alternates unit draws and integer draws, so a comparison covers both kinds and their order.
// Integers this small convert to float exactly, so equality stays meaningful.
std::vector<float> Draws(platform::RandomSource& source, int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) {
    draws.push_back(source.Value());
    draws.push_back(static_cast<float>(source.Range(-1000, 1000)));
  }
  return draws;
}

TEST(SeededRandom, SameSeedReplaysTheSameDraws) {
  SeededRandom a(42), b(42), c(43);
  auto first = Draws(a, 50);
  EXPECT_EQ(first, Draws(b, 50));
  EXPECT_NE(first, Draws(c, 50));
}

TEST(SeededRandom, ValueReachesBothEnds) {
  // The unit draw has 2^24 + 1 steps, so each end turns up about once in 16.8 million draws;
  // the cap is generous enough that only a source that cannot reach an end runs into it.
  SeededRandom random(7);
  bool sawZero = false, sawOne = false;
  // Stops as soon as both ends were seen. The cap of 2^28 draws is about sixteen times the
  // expected wait for one end.
  for (int i = 0; i < (1 << 28) && !(sawZero && sawOne); ++i) {
    float value = random.Value();
    ASSERT_GE(value, 0.f);
    ASSERT_LE(value, 1.f);
    sawZero = sawZero || value == 0.f;
    sawOne = sawOne || value == 1.f;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawOne);
}

TEST(SeededRandom, FloatRangeStaysBetweenItsEnds) {
  struct Case {
    float min, max;
  };
  // Includes equal ends and a reversed pair; a range given backwards is accepted and stays between
  // the same two values.
  const Case cases[] = {{0.f, 100.f}, {-0.1f, 0.3f}, {5.f, 5.f}, {10.f, -10.f}};
  SeededRandom random(3);
  for (const Case& c : cases) {
    float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
    for (int i = 0; i < 2000; ++i) {
      float draw = random.Range(c.min, c.max);
      ASSERT_GE(draw, low) << c.min << ".." << c.max;
      ASSERT_LE(draw, high) << c.min << ".." << c.max;
    }
  }
}

TEST(RandomSource, FloatRangeHitsItsEndsExactly) {
  // A unit draw of 0 or 1 must land on the ends, even where min + (max - min) rounds away.
  struct Case {
    float min, max;
  };
  // In the third pair 1e-8 - (-1) rounds to 1, so min + (max - min) gives 0 instead of 1e-8. The
  // last pair loses its small end in the same way.
  const Case cases[] = {{0.f, 100.f}, {-0.1f, 0.3f}, {-1.f, 1e-8f}, {1e8f, -1e-3f}};
  test_support::ScriptedRandom scripted;
  platform::RandomSource& source = scripted;
  for (const Case& c : cases) {
    scripted.QueueFloats({0.f, 1.f});
    // The base class maps Value() onto the range; call it past the scripted override.
    EXPECT_EQ(source.RandomSource::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    EXPECT_EQ(source.RandomSource::Range(c.min, c.max), c.max) << c.min << ".." << c.max;
  }
}

TEST(SeededRandom, IntRangeCoversEveryValueAndExcludesTheEnd) {
  SeededRandom random(11);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int draw = random.Range(-2, 3);
    ASSERT_GE(draw, -2);
    ASSERT_LT(draw, 3);
    seen.insert(draw);
  }
  // A thousand draws over five values: a missing one means it cannot be reached, not bad luck.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(SeededRandom, EmptyIntRangeGivesMin) {
  struct Case {
    int min, maxExclusive;
  };
  // Equal and reversed bounds both count as empty, even at the limits of int, and give min back.
  const Case cases[] = {{5, 5}, {5, 3}, {INT_MAX, INT_MIN}, {0, 0}};
  SeededRandom random(1);
  for (const Case& c : cases) {
    EXPECT_EQ(random.Range(c.min, c.maxExclusive), c.min) << c.min << ", " << c.maxExclusive;
  }
}

// INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int, so the width has to be computed in
// a wider or unsigned type.
TEST(SeededRandom, WidestIntRangeDoesNotOverflow) {
  SeededRandom random(5);
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    int draw = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(draw, INT_MAX);
    sawNegative = sawNegative || draw < 0;
    sawPositive = sawPositive || draw > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, SeedMakesTheSharedSourceRepeat) {
  Random::Seed(2024);
  std::vector<float> first = Draws(Random::Source(), 20);
  Random::Seed(2024);
  EXPECT_EQ(first, Draws(Random::Source(), 20));
  // Brings back the default source, so later tests do not continue this seeded sequence.
  Random::SetSource(nullptr);
}

TEST(Random, SetSourceRoutesTheStaticDraws) {
  auto scripted = std::make_shared<test_support::ScriptedRandom>();
  scripted->QueueFloats({0.25f, 42.f});
  scripted->QueueInts({7});
  test_support::ScopedRandomSource scope(scripted);
  EXPECT_EQ(Random::Value(), 0.25f);
  // The scripted source returns 42 as queued. Had the range been built from a unit draw, the
  // result would not be the queued number.
  EXPECT_EQ(Random::Range(0.f, 100.f), 42.f);
  EXPECT_EQ(Random::Range(0, 10), 7);
  // Both queues are used up, so each static call took exactly one draw of its own kind.
  EXPECT_EQ(scripted->pendingFloats() + scripted->pendingInts(), 0u);
}

TEST(Random, NullSourceRestoresAWorkingDefault) {
  Random::SetSource(nullptr);
  float value = Random::Value();
  EXPECT_GE(value, 0.f);
  EXPECT_LE(value, 1.f);
}

}  // namespace
