#include "common/timer.h"

#include "platform/engine.h"

namespace KVR::Common {

Timer::~Timer() {
  // The countdown refers to this clock; it must not outlive it.
  if (_corou) platform::Engine::Instance().routines().Stop(_corou);
}

void Timer::Start(int _time, bool isUsingUnScaleTime) {
  Stop(false);
  if (_mono) _corou = _mono->StartRoutine(Countdown(_time, isUsingUnScaleTime));
}

void Timer::Stop(bool callDone) {
  IsRunning = false;
  currentTime = 0;
  if (_corou) {
    platform::Engine::Instance().routines().Stop(_corou);
    _corou = {};
  }
  if (callDone && OnDone) OnDone();
}

platform::Routine Timer::Countdown(int time, bool unscaled) {
  PauseClock = false;
  IsRunning = true;
  // A callback may stop the clock; the routine then ends at once rather than run on.
  if (OnStart) OnStart();
  if (!IsRunning) co_return;
  currentTime = time;
  if (OnTimeChange) OnTimeChange(currentTime);
  for (;;) {
    if (!IsRunning) co_return;
    if (currentTime <= 0) {
      IsRunning = false;
      if (OnDone) OnDone();
      co_return;
    }
    while (PauseClock) co_await platform::NextFrame{};
    if (unscaled) {
      co_await platform::WaitForSecondsRealtime{1.f};
    } else {
      co_await platform::WaitForSeconds{1.f};
    }
    if (!IsRunning) co_return;
    currentTime -= 1;
    if (OnTimeChange) OnTimeChange(currentTime);
  }
}

}  // namespace KVR::Common
