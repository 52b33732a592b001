#pragma once
// Process-wide registry of repeating timers, keyed by the scene object they belong to, so any
// code can find, stop or remove an object's timers. Every scene change stops all of them.

#include <functional>
#include <memory>
#include <vector>

#include "platform/component.h"

// One repeating timer: calls its callback at once and then every `Time` seconds of game time.
class TimerMonoCoroutine : public std::enable_shared_from_this<TimerMonoCoroutine> {
 public:
  platform::RoutineHandle Coroutine;                 // the driving routine; empty when stopped
  platform::Transform* Transform = nullptr;          // identity: the object it belongs to
  platform::Component* MonoStarCoroutine = nullptr;  // owner that runs the routine
  std::function<void()> TimerCallback;
  float Time = 1.f;
  uint64_t engineGeneration = 0;  // the engine the routine runs on; a reset makes it stale

  // Restarts when already running.
  void Start();
  void Stop();
};

class TimerUtils {
 public:
  using TimerCallBack = std::function<void()>;
  using TimerPtr = std::shared_ptr<TimerMonoCoroutine>;

  static TimerPtr CreateTimer(platform::Transform* transform,
                              platform::Component* monoStarCoroutine, float time,
                              TimerCallBack OnUpdate);
  static TimerPtr StartTimer(platform::Transform* transform, platform::Component* monoStarCoroutine,
                             float time, TimerCallBack OnUpdate);

  static TimerPtr GetTimer(const platform::Transform* transform);
  static TimerPtr GetTimer(const platform::Component* mono);
  static std::vector<TimerPtr> GetTimers(const platform::Transform* transform);
  static std::vector<TimerPtr> GetTimers(const platform::Component* mono);

  static void StopTimer(platform::Transform* transform, bool remove);
  static void StopAllTimer(const platform::Component* mono, bool remove);
  static void StopAllTimer(const platform::Transform* transform, bool remove);
  // Stops every timer and empties the registry (scene change, map reset).
  static void StopAllTimer();

  static const std::vector<TimerPtr>& coroutines() { return Registry(); }

 private:
  static std::vector<TimerPtr>& Registry();
};
