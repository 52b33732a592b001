/*
 * Runs the curtain by moving the cloud icons and fading the canvas group over the same
 * cloundMoveTime. A hide records where each icon stands and the next show brings it back there, so
 * the two work as a pair. OnShow runs as soon as the tweens are started, while OnHide waits for
 * the fade.
 */
#include "ui/clound_ui.h"

#include "common/dotween_manager.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"

void Clound::PlayShowAnimation(float duration) {
  if (!clondIcon) return;
  platform::Tween::LocalMove(&clondIcon->transform(), oldPosition, duration);
}

void Clound::PlayHideAnimation(float duration) {
  if (!clondIcon) return;
  oldPosition = clondIcon->transform().localPosition();
  if (movePoint) {
    platform::Tween::LocalMove(&clondIcon->transform(), movePoint->transform().localPosition(),
                               duration);
  }
}

void CloundUI::Show() {
  if (canvasGroup) {
    KVR::Common::DOTweenManager::Instance().TweenChangeAlphaCanvasGroup(
        platform::tween_props::Alpha(canvasGroup), 1.f, cloundMoveTime);
    canvasGroup->blocksRaycasts = true;
  }
  for (Clound& cloud : clounds) cloud.PlayShowAnimation(cloundMoveTime);
  OnShow();
}

void CloundUI::Hide() {
  if (canvasGroup) {
    KVR::Common::DOTweenManager::Instance()
        .TweenChangeAlphaCanvasGroup(platform::tween_props::Alpha(canvasGroup), 0.f, cloundMoveTime)
        .OnComplete([this] {
          canvasGroup->blocksRaycasts = false;
          OnHide();
        });
  } else {
    // With no fade to wait for, OnHide runs at once, before the clouds start to move.
    OnHide();
  }
  for (Clound& cloud : clounds) cloud.PlayHideAnimation(cloundMoveTime);
}

void CloundUI::SetStatusPopup(bool isEnable) {
  SetStatsPopup(isEnable);
}
