/*
 * Runs a popup's open and close cycle on top of its canvas group, whose blocksRaycasts flag is the
 * shown state that IsShow reads. Show and Hide flip that flag at once while the animation is still
 * playing, then update the popup stack and notify listeners. The event handlers close the popup
 * through the virtual Hide, so a subclass's own closing runs there too.
 */
#include "ui/popup_animation_base.h"

#include "common/dotween_animation.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"
#include "ui/popup_analytics.h"
#include "ui/popup_stack.h"

void PopupAnimationBase::OnRegisterEvent() {
  if (popupType != PopupType::NONE) OnShow.Add(Listener<>(this, &PopupAnimationBase::LogUIAppear));
  if (!disableAutoHide) {
    RegisterEvent(EventNameType::EVENT_SYSTEM_CLICK, &PopupAnimationBase::OnEventSystemClick);
  }
  if (popupShowEventChannel) {
    popupShowEventChannel->Register(
        Listener<PopupAnimationBase*>(this, &PopupAnimationBase::OnPopupShow));
  }
  RegisterEvent(EventNameType::HIDE_ALL_POPUP, &PopupAnimationBase::OnHideAllPopup);
}

void PopupAnimationBase::OnRemoveAllEvent() {
  GameEventBase::OnRemoveAllEvent();
  // The stack was given callbacks that capture this popup, so it has to leave the stack before it
  // goes away.
  PopupStack::Closed(this);
  // The group channel is an asset shared with popups that may outlive this one.
  if (popupShowEventChannel) {
    popupShowEventChannel->Remove(
        Listener<PopupAnimationBase*>(this, &PopupAnimationBase::OnPopupShow));
  }
}

void PopupAnimationBase::Show() {
  // A hide still running would fight the show over scale and opacity.
  platform::Tween::KillTweensOf(transform());
  if (canvasGroup) {
    DOTweenAnimation::AnimationShowPopup(transform(), platform::tween_props::Alpha(canvasGroup),
                                         time);
    // Set without waiting for the animation, so the popup counts as shown from this moment.
    canvasGroup->blocksRaycasts = true;
  }
  // The exclusive group is told before the popup's own OnShow listeners run.
  RaisePopupShow();
  OnShow();
}

void PopupAnimationBase::Hide() {
  platform::Tween::KillTweensOf(transform());
  if (canvasGroup) {
    DOTweenAnimation::AnimationPopupHide(transform(), platform::tween_props::Alpha(canvasGroup),
                                         time);
    // Cleared at once, so a tap or a HIDE_ALL_POPUP during the closing animation finds IsShow
    // false and does not hide it again.
    canvasGroup->blocksRaycasts = false;
  }
  PopupStack::Closed(this);
  OnHide();
}

// Changes the state and the stack only: no animation, no OnShow or OnHide, and no message to the
// exclusive group.
void PopupAnimationBase::SetStatsPopup(bool isShow) {
  if (!canvasGroup) return;
  canvasGroup->alpha = isShow ? 1.f : 0.f;
  canvasGroup->blocksRaycasts = isShow;
  if (isShow) {
    JoinPopupStack();
  } else {
    PopupStack::Closed(this);
  }
}

void PopupAnimationBase::JoinPopupStack() {
  PopupStack::Opened(
      this, [this] { return IsShow(); }, [this] { Hide(); });
}

bool PopupAnimationBase::IsShow() const {
  // Without a canvas group this is false, so the automatic closing rules do nothing.
  return canvasGroup && canvasGroup->blocksRaycasts;
}

void PopupAnimationBase::RaisePopupShow() {
  JoinPopupStack();
  if (popupShowEventChannel) popupShowEventChannel->RaiseEvent(this);
}

void PopupAnimationBase::OnEventSystemClick(bool overUi) {
  if (!overUi && IsShow()) Hide();
}

void PopupAnimationBase::OnHideAllPopup() {
  if (!disableAllAutoHide && IsShow()) Hide();
}

void PopupAnimationBase::OnPopupShow(PopupAnimationBase* popup) {
  // The popup is registered on the channel it raises and is already shown by then, so without the
  // first test it would close itself on opening.
  if (popup != this && IsShow()) Hide();
}

void PopupAnimationBase::LogUIAppear() {
  PopupAnalytics::Current().LogUIAppear(platform::Engine::Instance().activeScene().name(),
                                        popupType);
}
