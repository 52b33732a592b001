#include "ui/noti.h"

#include "ui/button_presets.h"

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

bool Noti::IsPlay() const { return canvasGroup && canvasGroup->alpha > 0; }

void Noti::PlayNoti() {
  StopNoti();
  Show(true);
  button_presets::ArrowBounce(transform(), 0.5f);
  notiTween = true;
}

void Noti::StopNoti() {
  if (!IsPlay()) return;
  button_presets::KillArrowBounce(transform());
  notiTween = false;
  transform()->SetLocalScale(restScale);
  transform()->SetLocalEulerAngles(restRotation);
  Show(false);
}
