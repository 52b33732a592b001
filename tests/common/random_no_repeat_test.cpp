/*
 * Checks a picker that draws at random from a working list, removing what it draws, and refills
 * that list from its source once it is empty. Each test installs its own random source through a
 * scope object before drawing, so the draws are either repeatable or scripted one by one.
 */
#include "common/random_no_repeat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/scripted_random.h"

namespace {

using KVR::Common::RandomNoRepeat;
using test_support::ScopedRandomSource;
using test_support::ScriptedRandom;

TEST(RandomNoRepeat, EveryCycleDrawsEachElementOnce) {
  struct Case {
    std::vector<std::string> elements;
  };
  const Case cases[] = {
      {{"cat", "dog", "owl"}},
      {{"a", "a", "b"}},  // duplicates come up as often as they are listed
      {{"solo"}},
  };
  ScopedRandomSource scope(std::make_shared<platform::SeededRandom>(99));
  for (const Case& c : cases) {
    RandomNoRepeat<std::string> picker(c.elements);
    std::vector<std::string> expected = c.elements;
    std::sort(expected.begin(), expected.end());
    // One picker serves all 20 cycles, so a refill that lost or added an element would show up in
    // a later cycle. Both lists are sorted because the order within a cycle is random.
    for (int cycle = 0; cycle < 20; ++cycle) {
      std::vector<std::string> drawn;
      for (size_t i = 0; i < c.elements.size(); ++i) drawn.push_back(picker.Random());
      std::sort(drawn.begin(), drawn.end());
      ASSERT_EQ(drawn, expected) << "cycle " << cycle << " of " << c.elements.front();
    }
  }
}

TEST(RandomNoRepeat, RemovesTheFirstEqualElementAndRefills) {
  auto random = std::make_shared<ScriptedRandom>();
  ScopedRandomSource scope(random);
  RandomNoRepeat<int> picker({1, 2, 1});

  random->QueueInts({2});
  // The scripted number is an index: slot 2 of {1, 2, 1} is the last 1, but removal goes by value
  // and takes the first 1, leaving {2, 1} instead of {1, 2}.
  EXPECT_EQ(picker.Random(), 1);
  EXPECT_EQ(picker.ListTemp, (std::vector<int>{2, 1}));

  random->QueueInts({0, 0});
  EXPECT_EQ(picker.Random(), 2);
  EXPECT_EQ(picker.Random(), 1);
  EXPECT_TRUE(picker.ListTemp.empty());

  // The next draw starts a new cycle from the untouched source.
  random->QueueInts({1});
  EXPECT_EQ(picker.Random(), 2);
  EXPECT_EQ(picker.ListTemp, (std::vector<int>{1, 1}));
  EXPECT_EQ(picker.listRandom, (std::vector<int>{1, 2, 1}));
}

TEST(RandomNoRepeat, EmptySourceLogsAndReturnsADefault) {
  std::vector<std::string> errors;
  platform::Log::SetSink([&](platform::LogLevel level, std::string_view message) {
    if (level == platform::LogLevel::Error) errors.emplace_back(message);
  });
  auto random = std::make_shared<ScriptedRandom>();  // fails the test if anything is drawn
  ScopedRandomSource scope(random);

  RandomNoRepeat<int> picker(std::vector<int>{});
  EXPECT_EQ(picker.Random(), 0);
  RandomNoRepeat<std::string> unset;
  EXPECT_EQ(unset.Random(), "");
  // The sink refers to the local vector, so it has to be detached before the test returns.
  platform::Log::SetSink(nullptr);
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
