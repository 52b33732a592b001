// The login calendar opens one day per local day played, by the date on the device's clock:
// not by time elapsed, never more than one a day, missed days not lost; and a day is collected
// only once it is open, once.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "data/daily_reward_data.h"
#include "platform/clock.h"

namespace {

using namespace std::chrono;

// The instant is built in UTC, and the clock's offset decides which local day it falls on, so the
// cases below can place instants around either midnight.
platform::Clock::TimePoint Utc(year_month_day day, int hour, int minute = 0) {
  return sys_days{day} + hours(hour) + minutes(minute);
}

class DailyRewardAttendanceTest : public ::testing::Test {
 protected:
  // The clock is a process-wide setting: each test installs its own manual clock and TearDown puts
  // the system one back, or later tests would read a frozen time.
  void SetUp() override { platform::Clock::Set(clock_); }
  void TearDown() override { platform::Clock::UseSystem(); }

  // Days 1 to 7 that are open or collected.
  static std::vector<int> OpenDays(const DailyRewardData& data) {
    // IsAttendance counts from 0 while the result counts from 1, so an open index 0 is listed as
    // day 1.
    std::vector<int> open;
    for (int i = 0; i < DailyRewardData::kDayCount; ++i) {
      if (data.IsAttendance(i)) open.push_back(i + 1);
    }
    return open;
  }

  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
};

TEST_F(DailyRewardAttendanceTest, EachLocalDayPlayedOpensTheNextDay) {
  constexpr year_month_day kMay1 = 2026y / May / 1;
  struct Case {
    const char* what;
    int utcOffsetMinutes;
    std::vector<platform::Clock::TimePoint> checks;
    std::vector<int> open;
  };
  // With an offset of 420 minutes, 16:59 UTC on 1 May is 23:59 local and 17:00 UTC is 00:00 on 2
  // May, so one minute opens a second day. 18:00 UTC on 1 May and 09:00 UTC on 2 May are 01:00 and
  // 16:00 of the same local 2 May, so one day opens.
  const Case cases[] = {
      {"the first check on a fresh calendar", 0, {Utc(kMay1, 9)}, {1}},
      {"played all day long", 0, {Utc(kMay1, 0, 1), Utc(kMay1, 12), Utc(kMay1, 23, 59)}, {1}},
      {"the next day", 0, {Utc(kMay1, 9), Utc(2026y / May / 2, 9)}, {1, 2}},
      {"three days without collecting",
       0,
       {Utc(kMay1, 9), Utc(2026y / May / 2, 9), Utc(2026y / May / 3, 9)},
       {1, 2, 3}},
      {"a week away opens only one more day", 0, {Utc(kMay1, 9), Utc(2026y / May / 8, 9)}, {1, 2}},
      // Less than a day apart, but across the device's midnight (UTC+7: 17:00 UTC).
      {"across local midnight", 7 * 60, {Utc(kMay1, 16, 59), Utc(kMay1, 17, 0)}, {1, 2}},
      {"the same local day across a UTC midnight",
       7 * 60,
       {Utc(kMay1, 18), Utc(2026y / May / 2, 9)},
       {1}},
      {"new year's eve to new year's day",
       0,
       {Utc(2026y / December / 31, 22), Utc(2027y / January / 1, 8)},
       {1, 2}},
      {"more days played than the calendar has",
       0,
       {Utc(kMay1, 9), Utc(2026y / May / 2, 9), Utc(2026y / May / 3, 9), Utc(2026y / May / 4, 9),
        Utc(2026y / May / 5, 9), Utc(2026y / May / 6, 9), Utc(2026y / May / 7, 9),
        Utc(2026y / May / 8, 9), Utc(2026y / May / 9, 9)},
       {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clock_->SetUtcOffsetMinutes(c.utcOffsetMinutes);
    // Each case needs an empty calendar, or the days opened by the case before would count too.
    DailyRewardData data;
    for (platform::Clock::TimePoint at : c.checks) {
      clock_->SetNow(at);
      data.Attendance();
    }
    EXPECT_EQ(OpenDays(data), c.open);
    EXPECT_FALSE(data.IsEndDailyReward());
  }
}

TEST_F(DailyRewardAttendanceTest, ADayIsCollectedOnlyOnceItIsOpenAndOnlyOnce) {
  clock_->SetNow(Utc(2026y / May / 1, 9));
  DailyRewardData data;
  EXPECT_FALSE(data.Recevie(0)) << "closed";
  data.Attendance();
  EXPECT_TRUE(data.HasRecevie());
  EXPECT_FALSE(data.Recevie(1)) << "day 2 is not open yet";
  EXPECT_TRUE(data.Recevie(0));
  EXPECT_TRUE(data.IsRecevie(0));
  EXPECT_FALSE(data.Recevie(0)) << "collected already";
  EXPECT_FALSE(data.HasRecevie());
  for (int outside : {-1, DailyRewardData::kDayCount}) {
    EXPECT_FALSE(data.Recevie(outside));
    EXPECT_FALSE(data.IsAttendance(outside));
  }
  // Collecting does not open anything: the next day does.
  data.Attendance();
  // The clock has not moved since the first check, so the second falls on the same date and day 2
  // stays closed.
  EXPECT_FALSE(data.IsAttendance(1));
  clock_->SetNow(Utc(2026y / May / 2, 9));
  data.Attendance();
  EXPECT_TRUE(data.IsAttendance(1));
}

TEST_F(DailyRewardAttendanceTest, CollectingDaySevenEndsTheCalendarForGood) {
  DailyRewardData data;
  for (int i = 0; i < DailyRewardData::kDayCount; ++i) {
    // Opens the next day without moving the clock, so all seven can be opened and collected in one
    // loop.
    data.ForceAttendance();
    ASSERT_TRUE(data.Recevie(i)) << "day " << i + 1;
    EXPECT_EQ(data.IsEndDailyReward(), i == DailyRewardData::kDayCount - 1);
  }
  // On a running calendar a later date would open a day; after the end the check must neither open
  // one nor begin a new round.
  clock_->SetNow(Utc(2026y / June / 1, 9));
  data.Attendance();
  EXPECT_TRUE(data.IsEndDailyReward());
  EXPECT_FALSE(data.HasRecevie());
  data.Reset();
  EXPECT_EQ(data, DailyRewardData{});
}

}  // namespace
