// Time away: each absence counts up to the cap, the total never passes it, an absence is
// counted once, and a clock set back neither shrinks the total nor takes it below zero.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "data/offline_data.h"
#include "platform/clock.h"
#include "scenes/reset_game_state.h"
#include "values/time_utils.h"

namespace {

using std::chrono::milliseconds;

constexpr double kCapMs = 7200 * 1000.0;  // two hours
constexpr float kCapMinutes = 120;

class OfflineDataTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Clock::Set(clock_); }
  void TearDown() override { ResetGameState(); }

  static double Now() { return TimeUtils::GetTotalMilliseaconds(); }
  void Advance(double minutes) {
    clock_->Advance(milliseconds(static_cast<long long>(minutes * 60000)));
  }

  // 2024-03-01 12:00 UTC.
  static constexpr platform::Clock::TimePoint kStart{std::chrono::seconds(1709294400)};
  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>(kStart);
};

TEST_F(OfflineDataTest, OneAbsenceCountsUpToTheCap) {
  struct Case {
    const char* what;
    std::optional<double> away;  // minutes since the last tick; none: the save never played
    float before;                // minutes already counted
    float counted;
  };
  const Case cases[] = {
      {"a fresh save", std::nullopt, 0, 0},
      {"40 minutes", 40, 0, 40},
      {"ten hours, each absence capped", 600, 0, 120},
      {"onto time not yet collected", 30, 25, 55},
      {"the clock set back half an hour", -30, 12, 12},
      {"the clock set back, nothing counted yet", -30, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clock_->SetNow(kStart);
    OfflineData data;
    data.minOffline = c.before;
    if (c.away) {
      data.lastOnlineTime = Now();
      Advance(*c.away);
    }
    data.UpdateMinOffline(kCapMs);
    EXPECT_NEAR(data.GetOfflineMin(kCapMinutes), c.counted, 1e-3);
    EXPECT_GE(data.minOffline, 0);
    EXPECT_EQ(data.lastOnlineTime, c.away ? Now() : 0) << "the absence is used up";
  }
}

TEST_F(OfflineDataTest, AbsencesAddUpAndEachIsCountedOnce) {
  OfflineData data;
  data.UpdateLastTimeOnline();
  Advance(40);
  data.UpdateMinOffline(kCapMs);
  data.UpdateMinOffline(kCapMs);  // refreshed again before the next tick
  EXPECT_NEAR(data.GetOfflineMin(kCapMinutes), 40, 1e-3);
  data.UpdateLastTimeOnline();  // played on
  Advance(40);
  data.UpdateMinOffline(kCapMs);
  EXPECT_NEAR(data.GetOfflineMin(kCapMinutes), 80, 1e-3);
  Advance(90);
  data.UpdateMinOffline(kCapMs);
  EXPECT_FLOAT_EQ(data.GetOfflineMin(kCapMinutes), 120);
  EXPECT_FLOAT_EQ(data.minOffline, 120) << "the cut is written back";
  data.ResetOfflineTime();
  EXPECT_FLOAT_EQ(data.GetOfflineMin(kCapMinutes), 0);
}

TEST_F(OfflineDataTest, TheTimeSinceTheLastTickIsNeverNegative) {
  OfflineData data;
  EXPECT_EQ(data.GetOfflineTime(), 0) << "never played";
  data.UpdateLastTimeOnline();
  Advance(3);
  EXPECT_DOUBLE_EQ(data.GetOfflineTime(), 3 * 60000.0);
  Advance(-10);
  EXPECT_EQ(data.GetOfflineTime(), 0);
}

}  // namespace
