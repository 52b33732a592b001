#include "ui/popup_animation_base.h"

#include "common/dotween_animation.h"
#include "platform/canvas.h"
#include "ui/ui_tween_properties.h"

void PopupAnimationBase::Show() {
  if (canvasGroup) {
    DOTweenAnimation::AnimationShowPopup(transform(), ui_tween::GroupAlpha(canvasGroup), time);
    canvasGroup->blocksRaycasts = true;
  }
  if (popupShowEventChannel) popupShowEventChannel->RaiseEvent(this);
  OnShow();
}

void PopupAnimationBase::Hide() {
  if (canvasGroup) {
    DOTweenAnimation::AnimationPopupHide(transform(), ui_tween::GroupAlpha(canvasGroup), time);
    canvasGroup->blocksRaycasts = false;
  }
  OnHide();
}

void PopupAnimationBase::SetStatsPopup(bool isShow) {
  if (!canvasGroup) return;
  canvasGroup->alpha = isShow ? 1.f : 0.f;
  canvasGroup->blocksRaycasts = isShow;
}

bool PopupAnimationBase::IsShow() const {
  return canvasGroup && canvasGroup->blocksRaycasts;
}
