#pragma once
// A whole-second countdown clock with start, tick and done notifications and a pause flag.

#include <functional>

#include "platform/component.h"

namespace KVR::Common {

class Timer {
 public:
  explicit Timer(platform::Component* mono) : _mono(mono) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  std::function<void()> OnStart;
  std::function<void(int)> OnTimeChange;  // remaining seconds, the starting value included
  std::function<void()> OnDone;
  bool PauseClock = false;
  bool IsRunning = false;

  int CurrentTime() const { return currentTime; }
  void Start(int _time, bool isUsingUnScaleTime = false);
  void Stop(bool callDone);

 private:
  platform::Routine Countdown(int time, bool unscaled);

  platform::Component* _mono;
  platform::RoutineHandle _corou;
  int currentTime = 0;
};

}  // namespace KVR::Common
