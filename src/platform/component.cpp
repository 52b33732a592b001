/*
 * Pairs OnEnable with OnDisable as the enabled flag changes, and passes routines to the engine's
 * scheduler with this component as owner.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, even when no hook may run yet.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (enabled && !enableNotified_) {
    // Set before the hook, so a nested SetEnabled sees the new state.
    enableNotified_ = true;
    OnEnable();
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Log::Warning("routine not started: object " + (gameObject_ ? gameObject_->name() : "?") +
                 " is inactive");
    return {};
  }
  return Engine::Instance().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Instance().routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Instance().routines().StopAll(this); }

}  // namespace platform
