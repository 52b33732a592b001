/*
 * Builds coroutines that hold a callback and run it after a wait, or repeatedly with waits in
 * between. The timed ones share one helper that picks the game clock or the real clock, while the
 * frame-based ones await the engine directly.
 */
#include "common/delay_call_master.h"

namespace KVR::Common {
namespace {

platform::Routine Wait(float seconds, bool unscaled) {
  if (unscaled) {
    co_await platform::WaitForSecondsRealtime{seconds};
  } else {
    co_await platform::WaitForSeconds{seconds};
  }
}

}  // namespace

// The callback is taken by value, so it lives in the coroutine's frame and stays valid after the
// caller's own copy is gone.
platform::Routine DelayCallMaster::WaitAndDoIE(float time, std::function<void()> OnComplete,
                                               bool isUsingUnscaleTime) {
  co_await Wait(time, isUsingUnscaleTime);
  if (OnComplete) OnComplete();
}

platform::Routine DelayCallMaster::RepeatCall(float timeRate, std::function<void(int)> action,
                                              bool isUsingUnscaleTime) {
  for (int n = 0;; ++n) {
    if (action) action(n);
    co_await Wait(timeRate, isUsingUnscaleTime);
  }
}

platform::Routine DelayCallMaster::RepeatCall(float timeRate, std::function<void()> action,
                                              bool isUsingUnscaleTime) {
  for (;;) {
    if (action) action();
    co_await Wait(timeRate, isUsingUnscaleTime);
  }
}

platform::Routine DelayCallMaster::RepeatCall(float timeRate, int callTimes,
                                              std::function<void(int)> action,
                                              bool isUsingUnscaleTime) {
  // With callTimes 3 and timeRate 2 the calls come at 0, 2 and 4 s and the routine ends at 6 s;
  // zero or less ends it without a call.
  for (int count = 0; count < callTimes; ++count) {
    if (action) action(count);
    co_await Wait(timeRate, isUsingUnscaleTime);
  }
}

platform::Routine DelayCallMaster::WaitForEndOfFrame(std::function<void()> action) {
  co_await platform::WaitForEndOfFrame{};
  if (action) action();
}

platform::Routine DelayCallMaster::WaitForFrame(std::function<void()> action, int frame) {
  for (int i = 0; i < frame; ++i) co_await platform::NextFrame{};
  if (action) action();
}

}  // namespace KVR::Common
