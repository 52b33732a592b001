/*
 * Checks the random helpers in two ways: with scripted draws that fix each outcome, and with a
 * seeded source that shows the frequencies. RandomMasterScripted installs a queue of draws and
 * collects logged errors; a test queues the draws it expects to be used, and TearDown fails if
 * some are left. RandomMasterSeeded draws thousands of times and compares shares with the rates.
 * Both install their source through a scope member, so it is in place before the test body runs.
 */
#include "common/random_master.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/scripted_random.h"

namespace {

using KVR::Common::RandomMaster;
using test_support::ScopedRandomSource;
using test_support::ScriptedRandom;

// A scripted source installed for the test, and the errors logged meanwhile.
class RandomMasterScripted : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view message) {
      if (level == platform::LogLevel::Error) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    // The sink captures this, so it has to be removed before the fixture is destroyed.
    platform::Log::SetSink(nullptr);
    EXPECT_EQ(random->pendingFloats(), 0u) << "queued draws left unused";
    EXPECT_EQ(random->pendingInts(), 0u) << "queued draws left unused";
  }

  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
  // Declared after random because members are initialised in order and the scope takes that
  // pointer.
  ScopedRandomSource scope{random};
  std::vector<std::string> errors;
};

TEST_F(RandomMasterScripted, RateComparesThePercentageDraw) {
  struct Case {
    float rate;
    float draw;
    bool expected;
  };
  // The draw must be strictly below the rate: at rate 50, 49.99 hits and 50 misses. That is also
  // why rate 0 misses on a draw of 0.
  const Case cases[] = {
      {0.f, 0.f, false},     {0.f, 100.f, false},   {100.f, 0.f, true},
      {100.f, 99.99f, true}, {100.f, 100.f, false},  // only the exact top draw misses
      {50.f, 49.99f, true},  {50.f, 50.f, false},   {0.5f, 0.25f, true},
  };
  for (const Case& c : cases) {
    random->QueueFloats({c.draw});
    EXPECT_EQ(RandomMaster::RandomRate(c.rate), c.expected)
        << "rate " << c.rate << " draw " << c.draw;
  }
}

TEST_F(RandomMasterScripted, WeightedIndexWalksTheRunningSums) {
  struct Case {
    std::vector<float> rates;
    float draw;
    int expected;
  };
  // The winner is the first index whose running sum exceeds the draw. For 20, 30, 50 the sums are
  // 20, 50, 100, so 49.99 gives 1 and 50 gives 2. If no sum exceeds it, the result is the number
  // of rates, as with 20, 30 and a draw of 75.
  const Case cases[] = {
      {{20, 30, 50}, 0.f, 0},
      {{20, 30, 50}, 19.99f, 0},
      {{20, 30, 50}, 20.f, 1},
      {{20, 30, 50}, 49.99f, 1},
      {{20, 30, 50}, 50.f, 2},
      {{20, 30, 50}, 99.99f, 2},
      {{20, 30, 50}, 100.f, 3},  // the rates add up to the draw: the count
      {{20, 30}, 50.f, 2},
      {{20, 30}, 75.f, 2},
      {{0, 50}, 0.f, 1},  // zero never wins
      {{}, 0.f, 0},
      {{120}, 100.f, 0},
  };
  for (const Case& c : cases) {
    random->QueueFloats({c.draw});
    EXPECT_EQ(RandomMaster::RandomRate(c.rates), c.expected)
        << c.rates.size() << " rates, draw " << c.draw;
  }
}

TEST_F(RandomMasterScripted, RangeExceptDrawsAgainUntilAllowed) {
  // 1, 3 and 1 are refused and 2 is taken, so one call uses all four draws.
  random->QueueInts({1, 3, 1, 2});
  EXPECT_EQ(RandomMaster::RandomRangeExcept(0, 5, {1, 3}), 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RandomMasterScripted, RangeExceptWithNothingLeftReturnsStartAndLogs) {
  struct Case {
    int start, end;
    std::vector<int> excepts;
  };
  // No draw is queued, so the lack of a free value has to be noticed without finding one by
  // drawing. The end is exclusive: 4 to 6 holds just 4 and 5.
  const Case cases[] = {
      {0, 3, {2, 0, 1}},
      {4, 6, {5, 4, 5, 4}},
      {5, 5, {}},  // empty range
      {5, 3, {}},
  };
  for (const Case& c : cases) {
    // Each case expects exactly one error, so those of the case before are dropped.
    errors.clear();
    EXPECT_EQ(RandomMaster::RandomRangeExcept(c.start, c.end, c.excepts), c.start);
    EXPECT_EQ(errors.size(), 1u) << c.start << ".." << c.end;
  }
}

TEST_F(RandomMasterScripted, RangeExceptCountsOnlyExceptionsInsideTheRange) {
  // As many exceptions as values, but two fall outside and one repeats: 2 is still free.
  random->QueueInts({0, 2});
  EXPECT_EQ(RandomMaster::RandomRangeExcept(0, 3, {0, 1, 1, 7, -1}), 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RandomMasterScripted, InListPicksTheDrawnIndex) {
  const std::vector<std::string> names{"fries", "soda", "burger"};
  random->QueueInts({2, 0});
  EXPECT_EQ(RandomMaster::RandomInList(names), "burger");
  EXPECT_EQ(RandomMaster::RandomInList(names), "fries");
  // Both queued draws are used up by now; an empty list gives no value and needs no draw.
  EXPECT_EQ(RandomMaster::RandomInList(std::vector<int>{}), std::nullopt);

  const std::array<int, 3> fixed{10, 20, 30};
  random->QueueInts({1});
  EXPECT_EQ(RandomMaster::RandomInList(fixed), 20);
}

// Frequencies over a seeded source; the tolerances are several standard deviations wide.
class RandomMasterSeeded : public ::testing::Test {
 protected:
  // A fixed seed gives the same draws on each run, so the tolerances cannot fail by chance from
  // one run to the next.
  ScopedRandomSource scope{std::make_shared<platform::SeededRandom>(1234)};
  static constexpr int kDraws = 100000;
};

TEST_F(RandomMasterSeeded, WeightedIndexFollowsTheRates) {
  struct Case {
    std::vector<float> rates;
    std::map<int, double> shares;
  };
  // Rates 20 and 30 leave half of the draws without a winner; these come back as index 2, the
  // count.
  const Case cases[] = {
      {{20, 30, 50}, {{0, 0.2}, {1, 0.3}, {2, 0.5}}},
      {{20, 30}, {{0, 0.2}, {1, 0.3}, {2, 0.5}}},
      {{0, 100}, {{1, 1.0}}},
  };
  for (const Case& c : cases) {
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[RandomMaster::RandomRate(c.rates)];
    // This loop catches an index that should not occur, such as 0 for a zero rate. The next one
    // catches a missing index, which reads as 0.
    for (const auto& [index, count] : counts) {
      ASSERT_TRUE(c.shares.count(index)) << "unexpected index " << index;
    }
    for (const auto& [index, share] : c.shares) {
      EXPECT_NEAR(static_cast<double>(counts[index]) / kDraws, share, 0.01)
          << c.rates.size() << " rates, index " << index;
    }
  }
}

TEST_F(RandomMasterSeeded, RateFollowsThePercentage) {
  struct Case {
    float rate;
    double share;
  };
  const Case cases[] = {{0.f, 0.0}, {25.f, 0.25}, {100.f, 1.0}};
  for (const Case& c : cases) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += RandomMaster::RandomRate(c.rate) ? 1 : 0;
    // Rate 0 is held to exactly no hits. Rate 100 gets the tolerance, since the top draw misses.
    if (c.rate == 0.f) {
      EXPECT_EQ(hits, 0);
    } else {
      EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.share, 0.01) << c.rate;
    }
  }
}

TEST_F(RandomMasterSeeded, RangeExceptNeverGivesAnException) {
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[RandomMaster::RandomRangeExcept(0, 5, {1, 3})];
  // Checked before the lookups below, because indexing the map adds missing keys.
  EXPECT_EQ(counts.size(), 3u);
  for (int allowed : {0, 2, 4}) EXPECT_NEAR(counts[allowed], 1000, 150) << allowed;
}

TEST_F(RandomMasterSeeded, InListReachesEveryElement) {
  const std::vector<char> letters{'a', 'b', 'c', 'd'};
  std::map<char, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[*RandomMaster::RandomInList(letters)];
  // 4000 draws over four letters give about 1000 each, with a standard deviation near 27.
  for (char letter : letters) EXPECT_NEAR(counts[letter], 1000, 150) << letter;
}

}  // namespace
