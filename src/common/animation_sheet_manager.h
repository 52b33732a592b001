#pragma once
// Flip-books: a list of sprites shown one after another on an interface image or a world
// sprite at a fixed rate (the tip coin at tables and similar icons). The target is whatever
// shows a sprite by name; the interface and sprite types hand in their one-line setter.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace KVR::Animation {

// Configuration asset: the frames of one flip-book, by sprite name.
struct SpriteSheetSO {
  std::vector<std::string> listSprites;

  // A new list with the same sprites, last first.
  std::vector<std::string> ReverseList() const;
  // {"listSprites": ["coin_0", "coin_1", ...]}; throws ContentError.
  static SpriteSheetSO Load(std::string_view resourceName);
};

class AnimationSheetManager {
 public:
  using SpriteTarget = std::function<void(const std::string& sprite)>;

  // Shows the first sprite at once and the next every 1 / fps seconds (real seconds when
  // isUsingUnscaleTime); `onRun` gets the number shown so far. Without loop, `onComplete`
  // comes one interval after the last sprite. Runs on `mono`; empty handle when it cannot run.
  static platform::RoutineHandle PlayAnimationFPS(SpriteTarget target,
                                                  std::vector<std::string> listSpriteInput,
                                                  float fps, bool isLoop, platform::Component* mono,
                                                  std::function<void(int)> onRun = nullptr,
                                                  std::function<void()> onComplete = nullptr,
                                                  bool isUsingUnscaleTime = false);
  // The whole list in `time` seconds: fps = number of sprites / time.
  static platform::RoutineHandle PlayAnimationTime(
      SpriteTarget target, std::vector<std::string> listSpriteInput, float time, bool isLoop,
      platform::Component* mono, std::function<void(int)> onRun = nullptr,
      std::function<void()> onComplete = nullptr, bool isUsingUnscaleTime = false);
  static void StopAnimation(platform::Component* mono, platform::RoutineHandle corou);
};

}  // namespace KVR::Animation
