/*
 * Shows a marker through its canvas group and loops a tween on its transform while it is visible.
 * Registration records the rest pose that StopNoti restores, so it must come before the first
 * PlayNoti.
 */
#include "ui/noti.h"

#include "common/dotween_animation.h"
#include "platform/tween.h"

void Noti::OnRegisterEvent() {
  if (!canvasGroup) canvasGroup = GetComponent<platform::CanvasGroup>();
  restScale = transform()->localScale();
  restRotation = transform()->localEulerAngles();
  Show(false);
}

void Noti::Show(bool on) {
  if (!canvasGroup) return;
  canvasGroup->alpha = on ? 1.f : 0.f;
  canvasGroup->blocksRaycasts = on;
  canvasGroup->interactable = on;
}

bool Noti::IsPlay() const {
  return canvasGroup && canvasGroup->alpha > 0;
}

void Noti::PlayNoti() {
  // Ends a loop already running and restores the rest pose, so repeated calls do not stack tweens.
  StopNoti();
  Show(true);
  DOTweenAnimation::AnimationArrowUp(transform())
      .SetDelay(0.5f)
      .SetLoops(-1, platform::LoopType::Restart);
  notiTween = true;
}

void Noti::StopNoti() {
  if (!IsPlay()) return;
  // Killed before the pose is written, or the tween could overwrite it.
  platform::Tween::KillTweensOf(transform());
  notiTween = false;
  transform()->SetLocalScale(restScale);
  transform()->SetLocalEulerAngles(restRotation);
  Show(false);
}
