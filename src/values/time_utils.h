#pragma once
// The game clock and the countdown texts. A game timestamp is a double of milliseconds since
// 0001-01-01 00:00 UTC (proleptic Gregorian); every saved moment is one, and a duration is the
// difference of two.

#include <string>

#include "platform/clock.h"

class TimeUtils {
 public:
  // 1970-01-01 00:00 UTC as a game timestamp.
  static constexpr double kUnixEpochMilliseconds = 62135596800000.0;

  // Now, read through platform::Clock::Current() so tests and the autoplayer can move it.
  static double GetTotalMilliseaconds();

  // Duration texts. The duration is rounded to whole milliseconds (halves away from zero) and
  // split like a time span; whole days are dropped, so 25 hours shows as 01:00:00. A negative
  // duration (a countdown read just after it ran out) shows as zero, as does one that is not a
  // finite number.
  static std::string ConvertMilliseacondsToHMS(double time);  // "01:02:03"
  // "2M 03S"; from an hour up, "1H 02M" as ConvertMilliseacondsToHourAndMintue.
  static std::string ConvertMilliseacondsToMinuteAndSeconds(double time);
  static std::string ConvertMilliseacondsToHourAndMintue(double time);  // "1H 02M"
  // "2M"; from an hour up, "1H" as ConvertMilliseacondsToHour.
  static std::string ConvertMilliseacondsToMinute(double time);
  static std::string ConvertMilliseacondsToHour(double time);  // "1H"
  static int ConvertMilliseacondsToMintue(double time);        // the minutes component, 0-59

  // Day of the year, 1 to 366, of the local date: the clock's UTC time moved by its offset.
  static int GetCurrentDayOfYear();

  static double ToGameTimestamp(platform::Clock::TimePoint time);
  // Timestamps outside what a TimePoint can hold (year 1 is, for a nanosecond clock) clamp to
  // its ends; a NaN counts as the distant past.
  static platform::Clock::TimePoint FromGameTimestamp(double timestamp);
};
