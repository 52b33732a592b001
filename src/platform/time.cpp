/*
 * Advances a real and a scaled clock once per frame; a scale of 0 freezes only the scaled one.
 */
#include "platform/time.h"

namespace platform {

void Time::BeginFrame(float realDelta) {
  unscaledDeltaTime_ = realDelta;
  deltaTime_ = realDelta * timeScale_;
  unscaledTime_ += realDelta;
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::Reset() {
  time_ = 0;
  deltaTime_ = 0;
  unscaledTime_ = 0;
  unscaledDeltaTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
}

}  // namespace platform
