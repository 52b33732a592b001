/*
 * Shows a banner for a newly unlocked map that goes away by itself. Show fades it in with the
 * current map's icon and name, then chains a rise, a settle and a timed stay into Hide, which
 * fades it out and calls OnHide at the end. shown_ limits Hide to one run per Show, and hideCall_
 * holds the pending hide so that it can be cancelled.
 */
#include "progression/intro_unlock_ui.h"

#include "maps/map_stats.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/tween_ui.h"
#include "progression/current_map.h"
#include "ui/localize_event.h"

void IntroUnlockUI::OnDestroyed() {
  KillTweens();
  if (instance_ == this) instance_ = nullptr;
}

void IntroUnlockUI::KillTweens() {
  hideCall_.Kill();
  if (canvasGroup) platform::Tween::KillTweensOf(canvasGroup);
  if (content) platform::Tween::KillTweensOf(&content->transform());
}

void IntroUnlockUI::Show() {
  KillTweens();
  shown_ = true;
  if (const MapStats* map = current_map::Stats()) {
    if (icon) icon->SetSprite(map->minimapStats.unlockIcon);
    if (titleLocalizeEvent) {
      titleLocalizeEvent->Add("level_name",
                              platform::LocalizedString("UI", map->minimapStats.mapName));
      titleLocalizeEvent->Refresh();
    }
  }
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = true;
    platform::Tween::To(platform::tween_props::Alpha(canvasGroup), 1.f, kFade);
  }
  RaisePopupShow();
  OnShow();
  if (unlockParticle) unlockParticle->Play();
  // Without content there is no rise whose end could start the stay, so the timer starts at once.
  if (!content) {
    hideCall_ =
        platform::Tween::DelayedCall(kStaySeconds, [this] { Hide(); }).SetLink(gameObject());
    return;
  }
  platform::Transform& t = content->transform();
  t.SetLocalPosition({0, kStartY, 0});
  platform::Tween::LocalMoveY(&t, kRiseY, kRise).OnComplete([this] {
    if (!content) return;
    platform::Tween::LocalMoveY(&content->transform(), kRestY, kSettle).OnComplete([this] {
      hideCall_ =
          platform::Tween::DelayedCall(kStaySeconds, [this] { Hide(); }).SetLink(gameObject());
    });
  });
}

void IntroUnlockUI::Hide() {
  // Once per show: the queue goes on from this popup's hide.
  if (!shown_) return;
  shown_ = false;
  // Also ends a rise still under way, whose completion would otherwise arm another timed Hide, and
  // cancels a waiting hideCall_ when Hide is called early.
  KillTweens();
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = false;
    platform::Tween::To(platform::tween_props::Alpha(canvasGroup), 0.f, kFade);
  }
  if (!content) {
    OnHide();
    return;
  }
  platform::Tween::LocalMove(&content->transform(), {0, kLeaveY, 0}, kFade).OnComplete([this] {
    OnHide();
  });
}
