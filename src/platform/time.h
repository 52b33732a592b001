#pragma once
// Frame time as the engine sees it. Game time is scaled by timeScale; real (unscaled) time is
// not. The engine advances it once per frame; nothing else writes it.

#include <cstdint>

namespace platform {

class Time {
 public:
  static double time() { return time_; }                  // game seconds since start
  static float deltaTime() { return deltaTime_; }         // game seconds of this frame
  static double unscaledTime() { return unscaledTime_; }  // real seconds since start
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  static int64_t frameCount() { return frameCount_; }

  // Engine only: starts a frame of `realDelta` seconds.
  static void BeginFrame(float realDelta);
  // Back to the state of a fresh process (tests).
  static void Reset();

 private:
  static inline double time_ = 0;
  static inline float deltaTime_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline float timeScale_ = 1;
  static inline int64_t frameCount_ = 0;
};

}  // namespace platform
