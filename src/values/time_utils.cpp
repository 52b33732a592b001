/*
 * Turns clock time points into game timestamps and back, and durations into short countdown texts.
 * Each text method sends its duration through Split, which rounds, drops whole days and zeroes
 * unusable input, then formats the parts with Text. The minute forms hand over to the hour forms
 * once Split reports an hour. The current time and the local date are read from Clock::Current()
 * on each call, so nothing is cached here.
 */
#include "values/time_utils.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

using platform::Clock;
using std::chrono::milliseconds;

constexpr int64_t kUnixEpochWholeMilliseconds = 62135596800000;
static_assert(static_cast<double>(kUnixEpochWholeMilliseconds) ==
              TimeUtils::kUnixEpochMilliseconds);

struct Span {
  int hours;
  int minutes;
  int seconds;
};

// 90061000 ms is 90061 s: 25 hours less a whole day leave 1, with 1 minute and 1 second. Leftover
// milliseconds are cut, so 1999 ms gives 1 s.
Span Split(double time) {
  double rounded = std::round(time);  // halves away from zero
  // Also catches NaN and infinities, and keeps the integer conversion defined.
  if (!(rounded > 0 && rounded < 9.0e18)) return {0, 0, 0};
  int64_t totalSeconds = static_cast<int64_t>(rounded) / 1000;
  return {static_cast<int>(totalSeconds / 3600 % 24), static_cast<int>(totalSeconds / 60 % 60),
          static_cast<int>(totalSeconds % 60)};
}

std::string Text(const char* format, int a, int b = 0, int c = 0) {
  // Three ints of up to 11 characters, two colons and the terminator need 36 bytes. Arguments that
  // a format does not use are ignored.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

}  // namespace

double TimeUtils::GetTotalMilliseaconds() {
  return ToGameTimestamp(Clock::Current().UtcNow());
}

std::string TimeUtils::ConvertMilliseacondsToHMS(double time) {
  Span span = Split(time);
  return Text("%02d:%02d:%02d", span.hours, span.minutes, span.seconds);
}

std::string TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(double time) {
  Span span = Split(time);
  if (span.hours > 0) return ConvertMilliseacondsToHourAndMintue(time);
  return Text("%dM %02dS", span.minutes, span.seconds);
}

std::string TimeUtils::ConvertMilliseacondsToHourAndMintue(double time) {
  Span span = Split(time);
  return Text("%dH %02dM", span.hours, span.minutes);
}

std::string TimeUtils::ConvertMilliseacondsToMinute(double time) {
  Span span = Split(time);
  if (span.hours > 0) return ConvertMilliseacondsToHour(time);
  return Text("%dM", span.minutes);
}

std::string TimeUtils::ConvertMilliseacondsToHour(double time) {
  return Text("%dH", Split(time).hours);
}

int TimeUtils::ConvertMilliseacondsToMintue(double time) {
  return Split(time).minutes;
}

int TimeUtils::GetCurrentDayOfYear() {
  using namespace std::chrono;
  const Clock& clock = Clock::Current();
  auto local = clock.UtcNow() + minutes(clock.UtcOffsetMinutes());
  year_month_day date{floor<days>(local)};
  // 1 January is 0 days past itself, hence the added 1; 31 December of a leap year gives 365 + 1 =
  // 366.
  return static_cast<int>((sys_days{date} - sys_days{date.year() / January / 1}).count()) + 1;
}

double TimeUtils::ToGameTimestamp(Clock::TimePoint time) {
  // Whole milliseconds add exactly (they stay far below 2^53); only the sub-millisecond part
  // goes through floating point.
  auto sinceUnix = time.time_since_epoch();
  // Rounds down rather than toward zero, so before 1970 the fraction still lies in [0, 1): -0.25
  // ms splits into -1 and 0.75.
  auto whole = std::chrono::floor<milliseconds>(sinceUnix);
  double fraction = std::chrono::duration<double, std::milli>(sinceUnix - whole).count();
  return static_cast<double>(kUnixEpochWholeMilliseconds + whole.count()) + fraction;
}

Clock::TimePoint TimeUtils::FromGameTimestamp(double timestamp) {
  using Duration = Clock::TimePoint::duration;
  // The whole milliseconds a TimePoint holds, less a second spare for the fraction and for the
  // rounding of the range check below.
  constexpr int64_t kLowest =
      std::chrono::ceil<milliseconds>(Clock::TimePoint::min().time_since_epoch()).count() + 1000;
  constexpr int64_t kHighest =
      std::chrono::floor<milliseconds>(Clock::TimePoint::max().time_since_epoch()).count() - 1000;

  // NaN fails both range comparisons below and would reach the integer cast, so it has to leave
  // first.
  if (std::isnan(timestamp)) return Clock::TimePoint::min();
  double whole = std::floor(timestamp);
  // Compared as doubles first so the conversion to an integer below is always defined.
  double unixWhole = whole - TimeUtils::kUnixEpochMilliseconds;
  if (unixWhole < static_cast<double>(kLowest)) return Clock::TimePoint::min();
  if (unixWhole > static_cast<double>(kHighest)) return Clock::TimePoint::max();

  int64_t unixMilliseconds = static_cast<int64_t>(whole) - kUnixEpochWholeMilliseconds;
  // Can round up to a full millisecond, which the spare second in the limits absorbs.
  auto fraction =
      std::chrono::round<Duration>(std::chrono::duration<double, std::milli>(timestamp - whole));
  return Clock::TimePoint{milliseconds(unixMilliseconds)} + fraction;
}
