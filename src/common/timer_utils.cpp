/*
 * Runs repeating callbacks as engine routines and keeps their timers in one process-wide list,
 * which lookups scan by transform or by owning component. Creating a timer puts it in the list;
 * starting it hands a loop to its component, and the routine handle together with the engine
 * generation tells which run is current. Stopping ends the routine but leaves the list entry
 * unless the caller asks for removal. The loop holds its own shared pointer, so a timer taken off
 * the list lives on while its routine does.
 */
#include "common/timer_utils.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

std::string NameOf(const platform::Transform* t) {
  return t && t->gameObject() ? t->gameObject()->name() : std::string("null");
}

platform::Routine TimerLoop(std::shared_ptr<TimerMonoCoroutine> timer) {
  for (;;) {
    if (timer->TimerCallback) timer->TimerCallback();
    // Time is read afresh on each round, so a new value counts from the next wait on. With 0.5 the
    // callback runs at about 0, 0.5 and 1 seconds.
    co_await platform::WaitForSeconds{timer->Time};
  }
}

}  // namespace

void TimerMonoCoroutine::Start() {
  // A handle from an earlier engine generation is not given to the present scheduler; it is simply
  // replaced below.
  if (Coroutine && engineGeneration == platform::Engine::Generation()) {
    platform::Engine::Instance().routines().Stop(Coroutine);
    Coroutine = {};
  }
  if (!MonoStarCoroutine) return;
  // The routine keeps the timer alive even if the registry lets go of it.
  auto self = weak_from_this().lock();
  // Null when no shared_ptr owns this timer; CreateTimer uses make_shared, so its timers pass.
  if (!self) return;
  Coroutine = MonoStarCoroutine->StartRoutine(TimerLoop(self));
  engineGeneration = platform::Engine::Generation();
}

void TimerMonoCoroutine::Stop() {
  if (!Coroutine) {
    platform::Log::Warning("TimerMonoCoroutine " + NameOf(Transform) + " cant stopped!");
    return;
  }
  platform::RoutineScheduler& routines = platform::Engine::Instance().routines();
  // The generation is compared first, so the short circuit keeps an old engine's handle from being
  // looked up in the present scheduler.
  if (engineGeneration != platform::Engine::Generation() || !routines.IsRunning(Coroutine)) {
    // The routine ended with its owner (or its engine); the object may be gone, so its name
    // is not read.
    Coroutine = {};
    return;
  }
  routines.Stop(Coroutine);
  Coroutine = {};
  platform::Log::Debug("TimerMonoCoroutine " + NameOf(Transform) + " stopped!");
}

std::vector<TimerUtils::TimerPtr>& TimerUtils::Registry() {
  static std::vector<TimerPtr> registry;
  return registry;
}

TimerUtils::TimerPtr TimerUtils::CreateTimer(platform::Transform* transform,
                                             platform::Component* mono, float time,
                                             TimerCallBack OnUpdate) {
  auto timer = std::make_shared<TimerMonoCoroutine>();
  timer->Transform = transform;
  timer->MonoStarCoroutine = mono;
  timer->Time = time;
  timer->TimerCallback = std::move(OnUpdate);
  Registry().push_back(timer);
  return timer;
}

TimerUtils::TimerPtr TimerUtils::StartTimer(platform::Transform* transform,
                                            platform::Component* mono, float time,
                                            TimerCallBack OnUpdate) {
  auto timer = CreateTimer(transform, mono, time, std::move(OnUpdate));
  timer->Start();
  return timer;
}

TimerUtils::TimerPtr TimerUtils::GetTimer(const platform::Transform* transform) {
  for (const auto& t : Registry()) {
    if (t->Transform == transform) return t;
  }
  return nullptr;
}

TimerUtils::TimerPtr TimerUtils::GetTimer(const platform::Component* mono) {
  for (const auto& t : Registry()) {
    if (t->MonoStarCoroutine == mono) return t;
  }
  return nullptr;
}

std::vector<TimerUtils::TimerPtr> TimerUtils::GetTimers(const platform::Transform* transform) {
  std::vector<TimerPtr> out;
  for (const auto& t : Registry()) {
    if (t->Transform == transform) out.push_back(t);
  }
  return out;
}

std::vector<TimerUtils::TimerPtr> TimerUtils::GetTimers(const platform::Component* mono) {
  std::vector<TimerPtr> out;
  for (const auto& t : Registry()) {
    if (t->MonoStarCoroutine == mono) out.push_back(t);
  }
  return out;
}

// Acts on the first match in creation order; the object's other timers run on. Without remove the
// stopped timer stays listed, so a second call finds it again and only logs a warning.
void TimerUtils::StopTimer(platform::Transform* transform, bool remove) {
  TimerPtr timer = GetTimer(transform);
  if (!timer) {
    platform::Log::Warning("Mono " + NameOf(transform) + " not working!");
    return;
  }
  timer->Stop();
  if (remove) std::erase(Registry(), timer);
}

namespace {
// The timers come as a list of their own, so erasing from the registry cannot disturb the search
// that decides what to erase.
void StopAll(std::vector<TimerUtils::TimerPtr>& registry, std::vector<TimerUtils::TimerPtr> timers,
             bool remove) {
  for (const auto& t : timers) t->Stop();
  if (remove) {
    std::erase_if(registry, [&](const auto& t) {
      return std::find(timers.begin(), timers.end(), t) != timers.end();
    });
  }
}
}  // namespace

void TimerUtils::StopAllTimer(const platform::Component* mono, bool remove) {
  StopAll(Registry(), GetTimers(mono), remove);
}

void TimerUtils::StopAllTimer(const platform::Transform* transform, bool remove) {
  StopAll(Registry(), GetTimers(transform), remove);
}

void TimerUtils::StopAllTimer() {
  // Only running timers are stopped: stopping an idle one would just log a warning for
  // every timer at every scene change.
  auto timers = Registry();
  for (const auto& t : timers) {
    if (t->Coroutine) t->Stop();
  }
  Registry().clear();
}
