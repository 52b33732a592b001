/*
 * Plays lists of sprite names as timed flip-books. PlayAnimationTime converts a total duration to
 * a rate and hands over to PlayAnimationFPS, which refuses input it cannot run and starts the
 * FlipBook routine on the caller's component. The returned handle is what StopAnimation needs to
 * end it early, and in that case onComplete is not called.
 */
#include "common/animation_sheet_manager.h"

#include "platform/log.h"
#include "platform/resources.h"

namespace KVR::Animation {
namespace {

// The list and callbacks are taken by value because the routine outlives the call that starts it.
platform::Routine FlipBook(AnimationSheetManager::SpriteTarget target,
                           std::vector<std::string> sprites, float interval, bool isLoop,
                           std::function<void(int)> onRun, std::function<void()> onComplete,
                           bool unscaled) {
  size_t shown = 0;
  for (;;) {
    // Checked after the wait, so the last sprite gets its full interval before the end or the
    // restart. An empty list without loop completes here, with no sprite shown.
    if (shown >= sprites.size()) {
      if (!isLoop) {
        if (onComplete) onComplete();
        co_return;
      }
      // Straight back to the first sprite, so the last one is not held for two intervals.
      shown = 0;
    }
    if (target) target(sprites[shown]);
    ++shown;
    // The count starts again with each loop: three sprites report 1, 2, 3, 1, 2, 3.
    if (onRun) onRun(static_cast<int>(shown));
    if (unscaled) {
      co_await platform::WaitForSecondsRealtime{interval};
    } else {
      co_await platform::WaitForSeconds{interval};
    }
  }
}

}  // namespace

std::vector<std::string> SpriteSheetSO::ReverseList() const {
  return {listSprites.rbegin(), listSprites.rend()};
}

SpriteSheetSO SpriteSheetSO::Load(std::string_view resourceName) {
  platform::Json json = platform::Resources::LoadJson(resourceName);
  platform::ContentReader r(json, platform::Resources::FileNameFor(resourceName));
  return {r.Get<std::vector<std::string>>("listSprites")};
}

platform::RoutineHandle AnimationSheetManager::PlayAnimationFPS(
    SpriteTarget target, std::vector<std::string> listSpriteInput, float fps, bool isLoop,
    platform::Component* mono, std::function<void(int)> onRun, std::function<void()> onComplete,
    bool isUsingUnscaleTime) {
  if (!mono) {
    platform::Log::Warning("flip-book without a component to run on");
    return {};
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative rates.
  if (!(fps > 0.f)) {
    platform::Log::Warning("flip-book at " + std::to_string(fps) + " frames per second");
    return {};
  }
  // FlipBook would go back to index 0 and read past the end of an empty list.
  if (listSpriteInput.empty() && isLoop) return {};  // nothing to show, ever
  return mono->StartRoutine(FlipBook(std::move(target), std::move(listSpriteInput), 1.f / fps,
                                     isLoop, std::move(onRun), std::move(onComplete),
                                     isUsingUnscaleTime));
}

platform::RoutineHandle AnimationSheetManager::PlayAnimationTime(
    SpriteTarget target, std::vector<std::string> listSpriteInput, float time, bool isLoop,
    platform::Component* mono, std::function<void(int)> onRun, std::function<void()> onComplete,
    bool isUsingUnscaleTime) {
  // Six sprites in 0.5 seconds give 12 per second. A time of zero or less, or an empty list, gives
  // 0, which PlayAnimationFPS refuses, so onComplete is not called then.
  float fps = time > 0.f ? static_cast<float>(listSpriteInput.size()) / time : 0.f;
  return PlayAnimationFPS(std::move(target), std::move(listSpriteInput), fps, isLoop, mono,
                          std::move(onRun), std::move(onComplete), isUsingUnscaleTime);
}

void AnimationSheetManager::StopAnimation(platform::Component* mono,
                                          platform::RoutineHandle corou) {
  if (mono && corou) mono->StopRoutine(corou);
}

}  // namespace KVR::Animation
