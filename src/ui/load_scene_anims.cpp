/*
 * Covers the screen before a scene load and clears it afterwards. In the cloud and loading
 * transitions BeforeLoad starts the cover and hands onComplete to a delay, so the caller goes on
 * when that time is up, not when the cover reports back. Only the demo runs the callback given to
 * EndLoad.
 */
#include "ui/load_scene_anims.h"

#include "common/dotween_manager.h"
#include "common/timer_utils.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"
#include "ui/clound_ui.h"

namespace KVR::Common {

// The delays are tweens, not routines: a transition may be inactive when it is asked to wait,
// and the loader's own tweens must outlive the KillAll of the cloud's cover.

void LoadSceneCloud::BeforeLoad(const std::string&, Callback onComplete) {
  // Has to come before Show, or it would also stop the cloud moves that the curtain has just
  // begun.
  platform::Tween::KillAll(false);
  TimerUtils::StopAllTimer();
  gameObject()->SetActive(true);
  if (cloudAudio) cloudAudio->RaiseEvent();
  if (cloundUI) cloundUI->Show();
  DOTweenManager::Instance().TweenDelay(kCoverSeconds, std::move(onComplete));
}

void LoadSceneCloud::EndLoad(const std::string&, Callback) {
  if (cloudAudio) cloudAudio->RaiseEvent();
  if (cloundUI) cloundUI->Hide();
}

void LoadSceneLoading::BeforeLoad(const std::string&, Callback onComplete) {
  gameObject()->SetActive(true);
  if (canvasGroup) {
    DOTweenManager::Instance().TweenChangeAlphaCanvasGroup(
        platform::tween_props::Alpha(canvasGroup), 1.f, kFadeSeconds);
    canvasGroup->blocksRaycasts = true;
  }
  // The hold is counted from the start of the fade, so the 0.1 s fade is part of the 2 s.
  DOTweenManager::Instance().TweenDelay(kHoldSeconds, std::move(onComplete));
}

void LoadSceneLoading::EndLoad(const std::string&, Callback) {
  platform::GameObject* self = gameObject();
  DOTweenManager::Instance().TweenDelay(kHoldSeconds, [self] { self->SetActive(false); });
}

void AnimLoadSceneDemo::StartLoad(const std::string& sceneName) {
  if (panelCanvas) {
    panelCanvas->gameObject()->SetActive(true);
    panelCanvas->alpha = 1.f;
  }
  if (sceneText) sceneText->text = sceneName;
}

void AnimLoadSceneDemo::EndLoad(const std::string&, Callback onComplete) {
  platform::CanvasGroup* panel = panelCanvas;
  auto fade = [panel, onComplete] {
    if (!panel) {
      if (onComplete) onComplete();
      return;
    }
    DOTweenManager::Instance()
        .TweenChangeAlphaCanvasGroup(platform::tween_props::Alpha(panel), 1.f, 0.f, 0.5f)
        .OnComplete([panel, onComplete] {
          panel->gameObject()->SetActive(false);
          if (onComplete) onComplete();
        });
  };
  // The fade starts after 1 s and takes 0.5 s, so onComplete comes at about 1.5 s, or at 1 s when
  // there is no panel.
  DOTweenManager::Instance().TweenDelay(1.f, fade);
}

}  // namespace KVR::Common
