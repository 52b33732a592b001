#include "ui/button_presets.h"

namespace button_presets {

// Press and springy presets end where they started: at rest, nothing to leave behind.
void AnimationButtonClick(platform::Transform*) {}
void AnimationButtonSpringy(platform::Transform*) {}
void ArrowBounce(platform::Transform*, float) {}
void KillArrowBounce(platform::Transform*) {}

void AnimationObjectShow(platform::GameObject* object, platform::CanvasGroup* group) {
  if (object) object->SetActive(true);
  if (group) group->alpha = 1;
}

}  // namespace button_presets
