#pragma once
// A figure controller with a table of numbered stages (the piggy-bank figures): each stage
// names the animation that plays for it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/animation_spine_controller.h"

enum class AnimationStageType : int {
  PIGGY_TYPE1_IDLE = 0,
  PIGGY_TYPE2_IDLE = 1,
  PIGGY_TYPE3_IDLE = 2,
  PIGGY_TYPE1_GET_COIN = 3,
  PIGGY_TYPE2_GET_COIN = 4,
  PIGGY_TYPE3_GET_COIN = 5,
  DIAMOND_TYPE1_IDLE = 6,
  DIAMOND_TYPE2_IDLE = 7,
  DIAMOND_TYPE3_IDLE = 8,
};

const char* AnimationStageTypeName(AnimationStageType type);

class SpineAnimationStage : public KVR::Animation::AnimationSpineController {
 public:
  struct AnimationStage {
    std::string anim;
    int type = 0;  // an AnimationStageType value
  };

  std::vector<AnimationStage> animationStages;

  using AnimationSpineController::PlayAnimation;
  // Plays the first stage of that type; warns when there is none.
  void PlayAnimation(AnimationStageType type, bool isLoop, bool isStop,
                     std::function<void()> onComplete = nullptr);
  std::optional<std::string> GetAnimationName(AnimationStageType type) const;
};
