/*
 * Turns an animation value into its name through a switch without a default, which lets compilers
 * warn about an enumerator that has no case.
 */
#include "floor/animation_type.h"

const char* AnimationTypeName(AnimationType type) {
  switch (type) {
    case AnimationType::Run_c:
      return "Run_c";
    case AnimationType::Idle:
      return "Idle";
    case AnimationType::Sad:
      return "Sad";
    case AnimationType::Idle_Cook1:
      return "Idle_Cook1";
    case AnimationType::Run_CarryFood:
      return "Run_CarryFood";
    case AnimationType::Alien_FlyinandOut:
      return "Alien_FlyinandOut";
    case AnimationType::Alien_Idle:
      return "Alien_Idle";
    case AnimationType::Idle_Talk:
      return "Idle_Talk";
    case AnimationType::Idle_Sleep:
      return "Idle_Sleep";
  }
  // Reached only by a number without an enumerator, such as 9 cast to the type.
  return "";
}
