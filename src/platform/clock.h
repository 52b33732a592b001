#pragma once
// The wall clock behind every saved timestamp. Injectable so tests and the autoplayer can move
// time: boosters, offline revenue and daily rewards all read it.

#include <chrono>
#include <ctime>
#include <memory>

namespace platform {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  virtual TimePoint UtcNow() const = 0;
  // Minutes east of UTC for the device's local date (day-of-year and calendar rewards).
  virtual int UtcOffsetMinutes() const;

  // The clock the game reads; the system clock unless replaced.
  static const Clock& Current();
  static void Set(std::shared_ptr<Clock> clock);
  static void UseSystem();
};

class SystemClock : public Clock {
 public:
  TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

// A clock that only moves when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(TimePoint start = TimePoint{}) : now_(start) {}
  TimePoint UtcNow() const override { return now_; }
  int UtcOffsetMinutes() const override { return offsetMinutes_; }
  void SetNow(TimePoint now) { now_ = now; }
  void Advance(std::chrono::milliseconds by) { now_ += by; }
  void SetUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

 private:
  TimePoint now_;
  int offsetMinutes_ = 0;
};

// Wall time that runs with game time from a starting point: a headless run at high speed sees
// its boosters expire as they would over the same span of real play.
class GameTimeClock : public Clock {
 public:
  explicit GameTimeClock(TimePoint start) : start_(start) {}
  TimePoint UtcNow() const override;

 private:
  TimePoint start_;
};

}  // namespace platform
