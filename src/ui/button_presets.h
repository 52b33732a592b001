#pragma once
// The tween presets the buttons, the attention marker and object shows play. Until the tween
// presets are part of this build they complete at once: the object is left in the state the
// preset ends in, so every flow that waits for them still works.

#include "platform/canvas.h"
#include "platform/game_object.h"

namespace button_presets {

void AnimationButtonClick(platform::Transform* transform);
void AnimationButtonSpringy(platform::Transform* transform);
// The attention marker's endless bounce; `delay` seconds before it starts.
void ArrowBounce(platform::Transform* transform, float delay);
void KillArrowBounce(platform::Transform* transform);
void AnimationObjectShow(platform::GameObject* object, platform::CanvasGroup* group);

}  // namespace button_presets
