/*
 * Plays skeletal animations on one figure and reports their start, events and end. InitValue comes
 * first: it finds the skeleton component, chooses who runs the routines and hooks the start
 * listener. PlayAnimation then sets track 0 and starts up to two watcher routines that count time
 * for themselves instead of listening to the skeleton. An animation ends either through
 * EndWatcher, which reports it as finished, or through StopCurrentAnimation, which stops the
 * watchers and reports it as interrupted.
 */
#include "common/animation_spine_controller.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace KVR::Animation {

// Nulling the shared pointer turns the start listener into a no-op if the animation state outlives
// this controller.
AnimationSpineController::~AnimationSpineController() {
  // The watchers may run on another component and reach back into this one.
  StopWatchers();
  *self_ = nullptr;
}

platform::SkeletonRenderer* AnimationSpineController::renderer() const {
  if (skeletonAnimation) return skeletonAnimation;
  return skeletonGraphic;
}

platform::AnimationState* AnimationSpineController::animationState() const {
  auto* r = renderer();
  return r ? r->state() : nullptr;
}

platform::Skeleton* AnimationSpineController::skeleton() const {
  auto* r = renderer();
  return r ? r->skeleton() : nullptr;
}

void AnimationSpineController::InitValue(platform::Component* monoIn) {
  isInit = true;
  skeletonAnimation = GetComponent<platform::SkeletonAnimation>();
  // Only one of the two pointers is set, and the skeletonAnimation is preferred, as it is in
  // renderer().
  skeletonGraphic = skeletonAnimation ? nullptr : GetComponent<platform::SkeletonGraphic>();
  isPause = false;
  currentAnim.clear();
  mono = monoIn ? monoIn : this;
  platform::AnimationState* state = animationState();
  if (!state) {
    platform::Log::Warning("animation controller on " + gameObject()->name() +
                           " found no built skeleton");
    return;
  }
  // InitValue may be called again: the same state must not get a second listener, while a rebuilt
  // figure has a new state that needs its own.
  if (subscribedState_ == state) return;  // already listening
  subscribedState_ = state;
  // Returning to the setup pose at each start keeps bones and slots that the new animation does
  // not key from holding what the previous one left there.
  state->AddStartListener([self = self_](platform::TrackEntry&) {
    if (!*self) return;
    if (platform::Skeleton* s = (*self)->skeleton()) s->SetToSetupPose();
  });
}

void AnimationSpineController::PlayAnimation(const SpineAnim& spineAnim, bool isLoop, bool hasEvent,
                                             std::function<void()> onComplete,
                                             bool stopCurrentAnim) {
  if (!isInit) return;
  // This comes before SetAnimation because stopping clears the tracks and would wipe out the new
  // animation.
  if (stopCurrentAnim) StopCurrentAnimation();
  platform::AnimationState* state = animationState();
  if (!state) return;
  platform::TrackEntry* entry = state->SetAnimation(0, spineAnim.animName, isLoop);
  // No watcher is started for a missing animation, so onComplete is never called for it.
  if (!entry) return;  // the look lacks it; logged by the state
  currentAnim = spineAnim.animName;
  loop = isLoop;
  if (OnStartAnim) OnStartAnim(currentAnim);
  if (!mono) return;
  if (hasEvent) eventAnimCorou = mono->StartRoutine(EventWatcher(currentAnim, spineAnim.eventTime));
  if (!isLoop) {
    endAnimCorou = mono->StartRoutine(
        EndWatcher(currentAnim, entry->animation->duration, std::move(onComplete)));
  }
}

// Waits for the gap between events: times 0.4 and 1.0 wait 0.4, then 0.6 seconds. Equal times fire
// in the same frame, since the second gap is zero. Time is counted in whole frames, so an event
// comes on the first frame at or after its gap has passed.
platform::Routine AnimationSpineController::EventWatcher(std::string animName,
                                                         std::vector<float> eventTime) {
  float previous = 0;
  for (size_t i = 0; i < eventTime.size(); ++i) {
    float wait = eventTime[i] - previous;
    float elapsed = 0;
    while (elapsed < wait) {
      co_await platform::NextFrame{};
      if (!isPause) elapsed += platform::Time::deltaTime();
    }
    previous = eventTime[i];
    if (OnEvent) OnEvent(animName, static_cast<int>(i));
  }
  eventAnimCorou = {};
}

platform::Routine AnimationSpineController::EndWatcher(std::string animName, float duration,
                                                       std::function<void()> onComplete) {
  float elapsed = 0;
  while (elapsed < duration) {
    co_await platform::NextFrame{};
    if (!isPause) elapsed += platform::Time::deltaTime();
  }
  // The handle is dropped and the tracks are cleared before the callbacks run, so a callback can
  // start the next animation without stopping this routine or having the new track cleared. The
  // name survives in animName, as currentAnim is emptied here.
  endAnimCorou = {};
  currentAnim.clear();
  if (platform::AnimationState* state = animationState()) state->ClearTracks();
  if (OnEndAnim) OnEndAnim(animName, false);
  if (onComplete) onComplete();
}

// Stops through the engine and not through mono, so the component that runs the watchers is not
// touched.
void AnimationSpineController::StopWatchers() {
  auto& routines = platform::Engine::Instance().routines();
  if (eventAnimCorou) routines.Stop(eventAnimCorou);
  if (endAnimCorou) routines.Stop(endAnimCorou);
  eventAnimCorou = {};
  endAnimCorou = {};
}

void AnimationSpineController::StopCurrentAnimation() {
  if (!isInit) return;
  if (!currentAnim.empty()) {
    StopWatchers();
    // The name is copied and cleared before the report, so a listener that asks for another stop
    // does not cause a second report.
    std::string stopped = currentAnim;
    currentAnim.clear();
    if (OnEndAnim) OnEndAnim(stopped, true);
  }
  currentAnim.clear();
  if (platform::AnimationState* state = animationState()) state->ClearTracks();
}

// Both parts are needed: the time scale freezes the figure, and isPause holds the watchers'
// clocks.
void AnimationSpineController::PauseAnim(bool pause) {
  isPause = pause;
  if (platform::AnimationState* state = animationState()) {
    state->timeScale = pause ? 0.f : timeScaleDefault;
  }
}

void AnimationSpineController::SetSkin(const std::string& skin) {
  platform::Skeleton* s = skeleton();
  if (!s) return;
  if (!s->SetSkin(skin)) {
    platform::Log::Warning("figure " + gameObject()->name() + " has no skin \"" + skin + "\"");
    return;
  }
  // Slots keep the attachments of the old skin until they are reset; the current animation is then
  // applied again on top.
  s->SetSlotsToSetupPose();
  // Shown at once, not at the next update.
  if (platform::AnimationState* state = animationState()) state->Apply(*s);
  renderer()->ApplyPose();
}

void AnimationSpineController::SetAnimOrder(const std::string& layerName, int sortingOrder) {
  platform::SkeletonRenderer* r = renderer();
  if (!r) return;
  r->sortingLayerName = layerName;
  r->sortingOrder = sortingOrder;
  r->ApplyPose();
}

void AnimationSpineController::SetAnimOrder(const std::string& layerName) {
  if (platform::SkeletonRenderer* r = renderer()) r->sortingLayerName = layerName;
}

}  // namespace KVR::Animation
