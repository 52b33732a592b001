/*
 * Builds tweens and sequences and forwards the calls on their handles to the shared core. A new
 * core gets its defaults and is added to the manager at once, and chained setters then change that
 * same core. Calls on an empty handle do nothing, and settings that shape the timeline are refused
 * once the tween has started. Sequence calls pass child cores on to SequenceCore, which decides
 * whether to accept them.
 */
#include "platform/tween.h"

#include <limits>

#include "platform/tween_manager.h"

namespace platform {

Tween Tween::Register(std::shared_ptr<TweenCore> core, const void* target, GameObject* owner) {
  TweenManager& manager = TweenManager::Instance();
  // The default is set before the handle is returned, so a chained SetEase replaces it.
  core->ease = manager.settings.defaultEase;
  core->target = target;
  if (owner) core->lives.push_back(TweenLink::LifeOf(owner));
  // Passed without a move, because the handle returned below needs the pointer too.
  manager.Add(core);
  return Tween(std::move(core));
}

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.f;
  // For an endless tween the full duration is infinity, which survives the cast to float.
  return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->duration;
}

Tween& Tween::SetEase(Ease ease) {
  if (core_ && !core_->isSequence()) {
    core_->ease = ease;
    // Eased prefers a curve over the ease, so an old curve would hide the new choice.
    core_->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  SetEase(ease);
  if (core_) {
    core_->overshootOrAmplitude = overshootOrAmplitude;
    core_->period = period;
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  if (core_ && !core_->isSequence()) {
    core_->curve = std::make_shared<const AnimationCurve>(std::move(curve));
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_ && !core_->started) {
    // Any negative count means endless and is stored as -1; 0 is raised to one loop.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_ && !core_->started) core_->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}

Tween& Tween::From() {
  if (core_ && !core_->killed) core_->MakeFrom();
  return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
  if (core_) core_->unscaled = isIndependentUpdate;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (core_) core_->target = target;
  return *this;
}

Tween& Tween::SetLink(GameObject* object) {
  // Links add up and do not replace the owner's: the tween stops as soon as one of the linked
  // objects is gone.
  if (core_ && object && !core_->killed) core_->lives.push_back(TweenLink::LifeOf(object));
  return *this;
}

// Each setter replaces the previous callback. A killed tween takes none, since Release has already
// dropped its callbacks and would not run again to free a new one.
#define SNACKBAR_TWEEN_CALLBACK(Name, field)                         \
  Tween& Tween::Name(TweenCallback callback) {                       \
    if (core_ && !core_->killed) core_->field = std::move(callback); \
    return *this;                                                    \
  }
SNACKBAR_TWEEN_CALLBACK(OnStart, onStart)
SNACKBAR_TWEEN_CALLBACK(OnUpdate, onUpdate)
SNACKBAR_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
SNACKBAR_TWEEN_CALLBACK(OnComplete, onComplete)
SNACKBAR_TWEEN_CALLBACK(OnKill, onKill)
#undef SNACKBAR_TWEEN_CALLBACK

void Tween::Pause() {
  // Advance returns early while this is false, so both the position and a running delay stand
  // still.
  if (core_) core_->playing = false;
}

void Tween::Play() {
  if (core_) core_->playing = true;
}

void Tween::Kill(bool complete) {
  if (core_) core_->Kill(complete);
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // The getter and setter share this one float, and their lambdas keep it alive after Float
  // returns.
  auto value = std::make_shared<float>(from);
  return To<float>([value] { return *value; },
                   [value, onValue = std::move(onValue)](const float& v) {
                     *value = v;
                     if (onValue) onValue(v);
                   },
                   to, duration);
}

// The wait is the duration of a tween whose completion makes the call. It has no target or owner,
// so it outlives scene objects unless SetLink is used.
Tween Tween::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  auto core = std::make_shared<CustomTweenCore>();
  core->duration = delay < 0 ? 0 : delay;
  core->onComplete = std::move(callback);
  Tween t = Register(std::move(core), nullptr, nullptr);
  t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale);
  return t;
}

int Tween::KillTweensOf(const void* target, bool complete) {
  // Without a manager there is nothing to kill, and the count is 0.
  TweenManager* m = TweenManager::Existing();
  return m ? m->KillByTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
  TweenManager* m = TweenManager::Existing();
  return m ? m->KillAll(complete) : 0;
}

bool Tween::IsTweening(const void* target) {
  TweenManager* m = TweenManager::Existing();
  return m && m->IsTweening(target);
}

// --- Sequence ---

Sequence Sequence::Create() {
  // The timeline itself is never eased, whatever the default ease says.
  return Sequence(Tween::Register(std::make_shared<SequenceCore>(), nullptr, nullptr).shared());
}

// Null for an empty handle or a core that is not a sequence, which turns the builder calls below
// into no-ops. The check also makes the static_cast valid.
SequenceCore* Sequence::seq() const {
  return core_ && core_->isSequence() ? static_cast<SequenceCore*>(core_.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  // The result is dropped: a refused tween is left out and the chain continues.
  if (auto* s = seq()) s->Append(tween.shared());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = seq()) s->Join(tween.shared());
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  if (auto* s = seq()) s->Insert(atPosition, tween.shared());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (auto* s = seq()) s->Prepend(tween.shared());
  return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
  if (auto* s = seq()) s->AppendInterval(interval);
  return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
  if (auto* s = seq()) s->PrependInterval(interval);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (auto* s = seq()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  if (auto* s = seq()) s->InsertCallback(atPosition, std::move(callback));
  return *this;
}

}  // namespace platform
