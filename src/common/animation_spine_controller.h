#pragma once
// Drives one skeletal figure (guest, staff, guide, visitor, box): starts a named animation on
// track 0, reports its start, its timed events and its end, and handles pause, skins and draw
// order. The event and end watchers are routines on `mono` that count unpaused game time, so
// pausing a figure delays its notifications by as long as it was paused.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/skeleton_animation.h"

namespace KVR::Animation {

class AnimationSpineController : public platform::Component {
 public:
  struct SpineAnim {
    std::string animName;
    std::vector<float> eventTime;  // seconds from the start, ascending
  };
  struct SkinAnim {
    std::string skinName;
  };

  ~AnimationSpineController() override;

  std::function<void(const std::string&)> OnStartAnim;
  std::function<void(const std::string&, int)> OnEvent;     // name, event index
  std::function<void(const std::string&, bool)> OnEndAnim;  // name, interrupted

  platform::SkeletonAnimation* skeletonAnimation = nullptr;  // found by InitValue
  platform::SkeletonGraphic* skeletonGraphic = nullptr;
  bool isPause = false;
  bool loop = false;
  platform::RoutineHandle eventAnimCorou;
  platform::RoutineHandle endAnimCorou;
  std::string currentAnim;  // empty when none plays
  float timeScaleDefault = 1;
  platform::Component* mono = nullptr;  // runs the watchers
  bool isInit = false;

  // Read through the renderer each time, so a rebuilt figure is never reached through a
  // stale pointer.
  platform::AnimationState* animationState() const;
  platform::Skeleton* skeleton() const;

  // Until this has run, play and stop requests are ignored.
  void InitValue(platform::Component* mono = nullptr);
  void PlayAnimation(const SpineAnim& spineAnim, bool isLoop, bool hasEvent = false,
                     std::function<void()> onComplete = nullptr, bool stopCurrentAnim = true);
  // Reports the current animation as interrupted; its completion is never called.
  void StopCurrentAnimation();
  void PauseAnim(bool isPause);
  void SetSkin(const std::string& skin);
  void SetAnimOrder(const std::string& layerName, int sortingOrder);
  void SetAnimOrder(const std::string& layerName);

 private:
  platform::SkeletonRenderer* renderer() const;
  platform::Routine EventWatcher(std::string animName, std::vector<float> eventTime);
  platform::Routine EndWatcher(std::string animName, float duration,
                               std::function<void()> onComplete);
  void StopWatchers();

  platform::AnimationState* subscribedState_ = nullptr;
  // The start listener reaches this controller only through here; cleared on destruction, as
  // the figure's state may outlive the controller (or go first: neither is touched then).
  std::shared_ptr<AnimationSpineController*> self_ =
      std::make_shared<AnimationSpineController*>(this);
};

}  // namespace KVR::Animation
