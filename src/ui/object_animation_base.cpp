#include "ui/object_animation_base.h"

#include "ui/button_presets.h"

void ObjectAnimationBase::Show() { button_presets::AnimationObjectShow(showObject, canvasGroup); }

void ObjectAnimationBase::ShowIdle() {
  if (showObject) showObject->SetActive(true);
}

void StarAnimation::ShowOpen() {
  showObject = startOpen;
  Show();
}

void StarAnimation::ShowMax() {
  showObject = startMax;
  Show();
}
