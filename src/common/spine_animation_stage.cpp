/*
 * Finds the animation name configured for a stage type and plays it. PlayAnimation searches
 * animationStages and passes the name on to the overload that takes a SpineAnim; a type without an
 * entry is logged and nothing plays.
 */
#include "common/spine_animation_stage.h"

#include "platform/log.h"

const char* AnimationStageTypeName(AnimationStageType type) {
  switch (type) {
    case AnimationStageType::PIGGY_TYPE1_IDLE:
      return "PIGGY_TYPE1_IDLE";
    case AnimationStageType::PIGGY_TYPE2_IDLE:
      return "PIGGY_TYPE2_IDLE";
    case AnimationStageType::PIGGY_TYPE3_IDLE:
      return "PIGGY_TYPE3_IDLE";
    case AnimationStageType::PIGGY_TYPE1_GET_COIN:
      return "PIGGY_TYPE1_GET_COIN";
    case AnimationStageType::PIGGY_TYPE2_GET_COIN:
      return "PIGGY_TYPE2_GET_COIN";
    case AnimationStageType::PIGGY_TYPE3_GET_COIN:
      return "PIGGY_TYPE3_GET_COIN";
    case AnimationStageType::DIAMOND_TYPE1_IDLE:
      return "DIAMOND_TYPE1_IDLE";
    case AnimationStageType::DIAMOND_TYPE2_IDLE:
      return "DIAMOND_TYPE2_IDLE";
    case AnimationStageType::DIAMOND_TYPE3_IDLE:
      return "DIAMOND_TYPE3_IDLE";
  }
  return "";
}

std::optional<std::string> SpineAnimationStage::GetAnimationName(AnimationStageType type) const {
  for (const AnimationStage& s : animationStages) {
    // The first match wins when a type is listed twice.
    if (s.type == static_cast<int>(type)) return s.anim;
  }
  return std::nullopt;
}

void SpineAnimationStage::PlayAnimation(AnimationStageType type, bool isLoop, bool isStop,
                                        std::function<void()> onComplete) {
  std::optional<std::string> name = GetAnimationName(type);
  if (!name) {
    platform::Log::Warning("Cannot find animation " + std::string(AnimationStageTypeName(type)) +
                           "!");
    // onComplete is not called on this route, so a caller must not rely on it to continue.
    return;
  }
  // Here isStop goes last, after the callback, and the argument following isLoop is fixed to
  // false.
  PlayAnimation(SpineAnim{*name, {}}, isLoop, false, std::move(onComplete), isStop);
}
