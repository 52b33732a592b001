/*
 * Steps a value once per frame in a coroutine and hands each step to a callback.
 */
#include "ui/value_tween.h"

#include "platform/time.h"

namespace {
platform::Routine Run(float from, float to, float seconds, std::function<void(float)> apply,
                      std::function<void()> onComplete) {
  float t = 0;
  while (t < seconds) {
    float k = t / seconds;
    // Halfway, k = 0.5 gives 1 - 0.25 = 0.75, so 0 to 100 already stands at 75.
    apply(from + (to - from) * (1 - (1 - k) * (1 - k)));
    co_await platform::NextFrame{};
    t += platform::Time::deltaTime();
  }
  // With seconds at 0 or below, the loop is skipped and this is the only step.
  apply(to);
  if (onComplete) onComplete();
}
}  // namespace

platform::RoutineHandle StartValueTween(platform::Component* owner, float from, float to, float seconds,
                                        std::function<void(float)> apply, std::function<void()> onComplete) {
  return owner->StartRoutine(Run(from, to, seconds, std::move(apply), std::move(onComplete)));
}
