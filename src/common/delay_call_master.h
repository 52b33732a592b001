#pragma once
// Ready-made routines: call once after a delay, repeat at a rate, call at the end of the frame
// or after some frames. Each returns a routine for the caller to start on a component of its
// choice; `isUsingUnscaleTime` waits in real time instead of game time. A missing callback is
// skipped.

#include <functional>

#include "platform/routine.h"

namespace KVR::Common {

class DelayCallMaster {
 public:
  static platform::Routine WaitAndDoIE(float time, std::function<void()> OnComplete,
                                       bool isUsingUnscaleTime = false);
  // Endless: n = 0, 1, 2, ... the first at once, then one every timeRate seconds.
  static platform::Routine RepeatCall(float timeRate, std::function<void(int)> action,
                                      bool isUsingUnscaleTime = false);
  static platform::Routine RepeatCall(float timeRate, std::function<void()> action,
                                      bool isUsingUnscaleTime = false);
  // callTimes calls (count 0 .. callTimes-1), then one more interval before it ends.
  static platform::Routine RepeatCall(float timeRate, int callTimes,
                                      std::function<void(int)> action,
                                      bool isUsingUnscaleTime = false);
  static platform::Routine WaitForEndOfFrame(std::function<void()> action);
  // Lets `frame` frames pass, then calls; frame <= 0 calls in the starting step.
  static platform::Routine WaitForFrame(std::function<void()> action, int frame);
};

}  // namespace KVR::Common
