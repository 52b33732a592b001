/*
 * Hands out the current time through one shared, replaceable Clock, which starts as a SystemClock
 * on first use.
 */
#include "platform/clock.h"

#include "platform/time.h"

namespace platform {
namespace {

std::shared_ptr<Clock>& CurrentClock() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace

int Clock::UtcOffsetMinutes() const {
  std::time_t t = std::chrono::system_clock::to_time_t(UtcNow());
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC, so 19800 becomes 330 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

const Clock& Clock::Current() { return *CurrentClock(); }
void Clock::Set(std::shared_ptr<Clock> clock) {
  // Null puts the system clock back, so Current() always has an object to dereference.
  CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
void Clock::UseSystem() { CurrentClock() = std::make_shared<SystemClock>(); }

Clock::TimePoint GameTimeClock::UtcNow() const {
  auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(Time::unscaledTime()));
  return start_ + elapsed;
}

}  // namespace platform
