/*
 * Checks the duration texts of TimeUtils, its conversions between clock time points and double
 * timestamps, and the readings that depend on the current clock. The duration and conversion tests
 * pass fixed values and need no clock set up. The clock tests run on a fixture that installs a
 * manual clock before the test body, so each sets the time, and where needed the UTC offset,
 * before reading.
 */
#include "values/time_utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "scenes/reset_game_state.h"

namespace {

using namespace std::chrono;
using platform::Clock;
using platform::ManualClock;

struct DurationCase {
  double time;
  const char* hms;
  // Switches units at one hour: 65000 gives "1M 05S", but 3661000 gives "1H 01M" and loses its
  // second.
  const char* minuteAndSeconds;
  const char* hourAndMinute;
  // Below an hour this holds minutes; from an hour on it holds hours, so 3661000 gives "1H".
  const char* minute;
  const char* hour;
  // The minute within the hour, not the total: 45296000 is 12 h 34 min 56 s and gives 34.
  int minutes;
};

// Each row also pins the rounding and splitting every text shares.
const DurationCase kDurations[] = {
    {3661000, "01:01:01", "1H 01M", "1H 01M", "1H", "1H", 1},
    {90061000, "01:01:01", "1H 01M", "1H 01M", "1H", "1H", 1},  // 25 h 1 min 1 s: day dropped
    {86400000, "00:00:00", "0M 00S", "0H 00M", "0M", "0H", 0},  // a whole day shows as nothing
    {65000, "00:01:05", "1M 05S", "0H 01M", "1M", "0H", 1},
    {3600000, "01:00:00", "1H 00M", "1H 00M", "1H", "1H", 0},
    {3599999, "00:59:59", "59M 59S", "0H 59M", "59M", "0H", 59},
    {59999.6, "00:01:00", "1M 00S", "0H 01M", "1M", "0H", 1},  // rounds up to a whole minute
    {59999.4, "00:00:59", "0M 59S", "0H 00M", "0M", "0H", 0},
    {999.5, "00:00:01", "0M 01S", "0H 00M", "0M", "0H", 0},  // a half rounds away from zero
    {999.49, "00:00:00", "0M 00S", "0H 00M", "0M", "0H", 0},
    {7200000, "02:00:00", "2H 00M", "2H 00M", "2H", "2H", 0},
    {150000, "00:02:30", "2M 30S", "0H 02M", "2M", "0H", 2},
    {30000, "00:00:30", "0M 30S", "0H 00M", "0M", "0H", 0},
    {45296000, "12:34:56", "12H 34M", "12H 34M", "12H", "12H", 34},
    {0, "00:00:00", "0M 00S", "0H 00M", "0M", "0H", 0},
    // Countdowns read just after they ran out, and values no clock produces, show as zero.
    {-65000, "00:00:00", "0M 00S", "0H 00M", "0M", "0H", 0},
    {-0.4, "00:00:00", "0M 00S", "0H 00M", "0M", "0H", 0},
    {std::numeric_limits<double>::quiet_NaN(), "00:00:00", "0M 00S", "0H 00M", "0M", "0H", 0},
    {std::numeric_limits<double>::infinity(), "00:00:00", "0M 00S", "0H 00M", "0M", "0H", 0},
};

// The rows expect rounding to whole milliseconds first, then dropping the unfinished second:
// 59999.6 becomes 60000 and shows one minute, while 3599999 stays at 59 min 59 s.
TEST(TimeUtils, DurationTexts) {
  for (const DurationCase& c : kDurations) {
    SCOPED_TRACE(std::to_string(c.time));
    EXPECT_EQ(TimeUtils::ConvertMilliseacondsToHMS(c.time), c.hms);
    EXPECT_EQ(TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(c.time), c.minuteAndSeconds);
    EXPECT_EQ(TimeUtils::ConvertMilliseacondsToHourAndMintue(c.time), c.hourAndMinute);
    EXPECT_EQ(TimeUtils::ConvertMilliseacondsToMinute(c.time), c.minute);
    EXPECT_EQ(TimeUtils::ConvertMilliseacondsToHour(c.time), c.hour);
    EXPECT_EQ(TimeUtils::ConvertMilliseacondsToMintue(c.time), c.minutes);
  }
}

// Installs a manual clock for one test; the reset puts the system clock back.
class TimeUtilsClock : public ::testing::Test {
 protected:
  void SetUp() override { Clock::Set(clock); }
  // Runs even after a failed check, so the manual clock does not leak into later tests.
  void TearDown() override { ResetGameState(); }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

// sys_days gives midnight UTC, so timeOfDay counts from there and no local offset enters the
// result.
Clock::TimePoint Utc(year_month_day date, milliseconds timeOfDay = milliseconds(0)) {
  return Clock::TimePoint{sys_days{date}} + timeOfDay;
}

TEST(TimeUtils, GameTimestampsOfKnownDates) {
  struct Case {
    Clock::TimePoint time;
    double timestamp;  // from an independent calendar computation
  };
  // Timestamps count milliseconds from the start of year 1; the Unix epoch lies 719162 days later,
  // and 719162 * 86400000 = 62135596800000.
  const Case cases[] = {
      {Utc(1970y / January / 1), 62135596800000.0},
      {Utc(2000y / February / 29), 63087379200000.0},
      {Utc(2026y / March / 15, hours(12) + minutes(34) + seconds(56) + milliseconds(789)),
       63909174896789.0},
  };
  for (const Case& c : cases) {
    // Exact comparison works because whole milliseconds of this size are far below 2^53, where a
    // double still holds every integer.
    EXPECT_EQ(TimeUtils::ToGameTimestamp(c.time), c.timestamp) << std::to_string(c.timestamp);
    EXPECT_EQ(TimeUtils::FromGameTimestamp(c.timestamp), c.time) << std::to_string(c.timestamp);
  }
}

TEST(TimeUtils, GameTimestampKeepsPartsOfAMillisecond) {
  Clock::TimePoint time = Utc(2026y / March / 15) + microseconds(250);
  double timestamp = TimeUtils::ToGameTimestamp(time);
  // Doubles near 6.4e13 are 1/128 apart, so 0.25 ms is held exactly; 0.1 ms would not be.
  EXPECT_EQ(timestamp, 63909129600000.25);
  EXPECT_EQ(TimeUtils::FromGameTimestamp(timestamp), time);
}

TEST(TimeUtils, TimestampsBeyondAClockClampToItsEnds) {
  // Year 1 is a timestamp of 0: a saved "never" that a nanosecond clock cannot hold.
  EXPECT_EQ(TimeUtils::FromGameTimestamp(0.0), Clock::TimePoint::min());
  EXPECT_EQ(TimeUtils::FromGameTimestamp(-1e300), Clock::TimePoint::min());
  // NaN compares false against both bounds, so a plain range check would let it through; it is
  // expected at the lower end.
  EXPECT_EQ(TimeUtils::FromGameTimestamp(std::numeric_limits<double>::quiet_NaN()),
            Clock::TimePoint::min());
  EXPECT_EQ(TimeUtils::FromGameTimestamp(1e300), Clock::TimePoint::max());
  EXPECT_EQ(TimeUtils::FromGameTimestamp(std::numeric_limits<double>::infinity()),
            Clock::TimePoint::max());
}

TEST_F(TimeUtilsClock, TotalMillisecondsFollowsTheInjectedClock) {
  clock->SetNow(Utc(1970y / January / 1));
  EXPECT_EQ(TimeUtils::GetTotalMilliseaconds(), TimeUtils::kUnixEpochMilliseconds);
  double before = TimeUtils::GetTotalMilliseaconds();
  clock->Advance(milliseconds(90061000));
  // The step is 25 h 1 min 1 s, so this also shows that whole days count here, unlike in the
  // duration texts.
  EXPECT_EQ(TimeUtils::GetTotalMilliseaconds() - before, 90061000.0);
}

TEST_F(TimeUtilsClock, DayOfYearUsesTheLocalDate) {
  struct Case {
    Clock::TimePoint utc;
    // Added to UTC to get local time, so positive values lie east.
    int offsetMinutes;
    int day;
  };
  // The date must be taken after adding the offset: 30 June 10:00 plus 14 h is 1 July, day 182.
  // Times before 1970 must round down to a day; cutting toward zero would turn the last row into 1
  // January 1970.
  const Case cases[] = {
      {Utc(2026y / January / 1, minutes(30)), 0, 1},
      {Utc(2026y / January / 1, minutes(30)), -60, 365},             // still 31 Dec locally
      {Utc(2024y / December / 31, hours(23) + minutes(30)), 60, 1},  // already 1 Jan locally
      {Utc(2024y / December / 31, hours(12)), 0, 366},               // leap year
      {Utc(2023y / December / 31, hours(12)), 0, 365},
      {Utc(2024y / February / 29), 0, 60},
      {Utc(2024y / March / 1, hours(23)), 120, 62},
      {Utc(2025y / March / 1, hours(1)), -120, 59},  // back to 28 Feb, no leap day
      {Utc(2026y / June / 30, hours(10)), 14 * 60, 182},
      {Utc(2026y / June / 30, hours(11)), -12 * 60, 180},
      {Utc(1969y / December / 31, hours(23)), 0, 365},  // before the Unix epoch
  };
  for (const Case& c : cases) {
    clock->SetNow(c.utc);
    // The same clock serves every row, so the offset is set each time, or the previous row's would
    // carry over.
    clock->SetUtcOffsetMinutes(c.offsetMinutes);
    EXPECT_EQ(TimeUtils::GetCurrentDayOfYear(), c.day)
        << TimeUtils::ToGameTimestamp(c.utc) << " offset " << c.offsetMinutes;
  }
}

}  // namespace
