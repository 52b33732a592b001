/*
 * Opens a window with a fading background and, if useContentMove is set, content that swings into
 * place. INIT measures the content's rest height and START_GAME connects the closing buttons, so
 * both must arrive before the window is first used. Show turns the buttons off, then either hands
 * over to DropIn, which turns them on when the swing ends, or shows the window at once. Hide stops
 * the running tweens and closes without an animation.
 */
#include "ui/popup_smooth_show.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"
#include "ui/button_animation_base.h"

namespace {

constexpr float kBackgroundFade = 0.4f;
constexpr float kContentFade = 0.2f;
// Distances above and below the rest height; content resting at 0 rises to 75, dips to -35 and
// settles at 0.
constexpr float kSwingUp = 75, kSwingDown = 35;
// Each swing leg: seconds and the tilt it ends at (degrees about z).
constexpr float kRiseTime = 0.2f, kRiseTilt = -1.45f;
constexpr float kDipTime = 0.25f, kDipTilt = 1.35f;
constexpr float kSettleTime = 0.3f;

}  // namespace

ButtonAnimationBase* PopupSmoothShow::BackgroundButton() const {
  return backGround ? backGround->gameObject()->GetComponent<ButtonAnimationBase>() : nullptr;
}

void PopupSmoothShow::OnRegisterEvent() {
  PopupAnimationBase::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &PopupSmoothShow::InitPopup);
  RegisterEvent(EventNameType::START_GAME, &PopupSmoothShow::StartPopup);
}

void PopupSmoothShow::OnRemoveAllEvent() {
  PopupAnimationBase::OnRemoveAllEvent();
  if (openEventChannel)
    openEventChannel->Remove(Listener<>(this, &PopupSmoothShow::OpenFromChannel));
}

void PopupSmoothShow::InitPopup() {
  // Registered on INIT, not with the other events, and removed in OnRemoveAllEvent.
  if (openEventChannel)
    openEventChannel->Register(Listener<>(this, &PopupSmoothShow::OpenFromChannel));
  // The height the content has now becomes its rest height, so this must run before DropIn moves
  // it.
  float y = contents ? contents->transform().localPosition().y : 0.f;
  MAX_MOVE_Y = y + kSwingUp;
  END_MOVE_Y = y;
  MIN_MOVE_Y = y - kSwingDown;
  ButtonAnimationBase* background = BackgroundButton();
  // Remembered before Show first turns the button off, so that a background set as not clickable
  // stays that way when the buttons come back on.
  backgroundBtnEnable = background && background->Interactable();
}

void PopupSmoothShow::StartPopup() {
  if (ButtonAnimationBase* background = BackgroundButton()) {
    background->onButtonClick.AddListener([this] { Hide(); });
  }
  if (close) close->onButtonClick.AddListener([this] { Hide(); });
}

void PopupSmoothShow::SetButtonsInteractable(bool state) {
  if (close) close->SetInteractable(state);
  if (ButtonAnimationBase* background = BackgroundButton()) {
    background->SetInteractable(state && backgroundBtnEnable);
  }
}

void PopupSmoothShow::Show() {
  // Keeps the closing buttons from hiding the window while it is still opening.
  SetButtonsInteractable(false);
  if (backGround) {
    platform::Tween::KillTweensOf(backGround);
    backGround->color.a = 0;
    platform::Tween fade =
        platform::Tween::To(platform::tween_props::Alpha(backGround), maxFade, kBackgroundFade);
    // RunSmoothComplete has one source per path: the end of this fade when the content does not
    // move, otherwise DropIn.
    if (!useContentMove) fade.OnComplete([this] { RunSmoothComplete(); });
  }
  if (useContentMove) {
    DropIn();
  } else {
    SetStatsPopup(true);
    SetButtonsInteractable(true);
    // With no background there is no fade to wait for, so the opening is complete now.
    if (!backGround) RunSmoothComplete();
  }
  // Window popups take part in exclusive groups like any other.
  RaisePopupShow();
  OnShow();
}

void PopupSmoothShow::DropIn() {
  if (canvasGroup) {
    platform::Tween::KillTweensOf(canvasGroup);
    canvasGroup->alpha = 0;
    // Marks the window as shown while its content is still transparent, so input is blocked from
    // the first frame.
    canvasGroup->blocksRaycasts = true;
    platform::Tween::To(platform::tween_props::Alpha(canvasGroup), 1.f, kContentFade);
  }
  // Nothing to swing, so the buttons and the completion must not wait for a sequence.
  if (!contents) {
    SetButtonsInteractable(true);
    RunSmoothComplete();
    return;
  }
  platform::Transform* t = &contents->transform();
  platform::Tween::KillTweensOf(t);
  t->SetLocalPosition({0, DEFAULT_MOVE_Y, 0});
  t->SetLocalEulerAngles({0, 0, 0});
  // Each Append starts a leg and the Join after it tilts the content during the same leg: 0.2 +
  // 0.25 + 0.3 = 0.75 s in all. The sequence takes the transform as its target so that
  // KillTweensOf on that transform, here and in Hide, can stop it.
  platform::Sequence s = platform::Sequence::Create();
  s.Append(platform::Tween::LocalMoveY(t, MAX_MOVE_Y, kRiseTime))
      .Join(platform::Tween::LocalRotate(t, {0, 0, kRiseTilt}, kRiseTime))
      .Append(platform::Tween::LocalMoveY(t, MIN_MOVE_Y, kDipTime))
      .Join(platform::Tween::LocalRotate(t, {0, 0, kDipTilt}, kDipTime))
      .Append(platform::Tween::LocalMoveY(t, END_MOVE_Y, kSettleTime))
      .Join(platform::Tween::LocalRotate(t, {0, 0, 0}, kSettleTime))
      .SetTarget(t);
  s.OnComplete([this] {
    SetButtonsInteractable(true);
    RunSmoothComplete();
  });
}

void PopupSmoothShow::Hide() {
  // A drop-in or fade still running would bring a closed window back into view.
  if (canvasGroup) platform::Tween::KillTweensOf(canvasGroup);
  if (backGround) platform::Tween::KillTweensOf(backGround);
  if (contents) platform::Tween::KillTweensOf(&contents->transform());
  // Comes after the kills, so no fade can raise the alpha again; it also takes the window off the
  // popup stack.
  SetStatsPopup(false);
  OnHide();
}
