/*
 * Shows showObject either through the shared pop-in preset, with opacity tied to the canvas group,
 * or by just activating it.
 */
#include "ui/object_animation_base.h"

#include "common/dotween_animation.h"

void ObjectAnimationBase::Show() {
  if (!showObject) return;
  // The lambdas hold this pointer instead of the component. Without a group, opacity reads 1 and
  // writes are ignored.
  platform::CanvasGroup* group = canvasGroup;
  DOTweenAnimation::Opacity opacity{[group] { return group ? group->alpha : 1.f; },
                                    [group](const float& a) {
                                      if (group) group->alpha = a;
                                    },
                                    group, gameObject()};
  DOTweenAnimation::AnimationObjectShow(&showObject->transform(), showObject, opacity);
}

void ObjectAnimationBase::ShowIdle() {
  if (showObject) showObject->SetActive(true);
}

void StarAnimation::ShowOpen() {
  // The choice stays in showObject, so a later ShowIdle acts on the same star.
  showObject = startOpen;
  Show();
}

void StarAnimation::ShowMax() {
  showObject = startMax;
  Show();
}
