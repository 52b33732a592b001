#pragma once
// The greeting of a newly entered map: confetti over the restaurant and a welcome banner for
// about three seconds, then it clears itself. Shown from the start-of-game queue, which the
// HUD fills on a map's first start; the queue goes on as soon as the intro starts closing.
//
// Scene references are all optional: a null one is skipped.

#include <vector>

#include "core/audio_play_event_channel.h"
#include "platform/tween.h"
#include "ui/popup_animation_base.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform
class LocalizeEvent;

class IntroUI : public PopupAnimationBase {
 public:
  static constexpr float kParticleDelay = 0.3f;
  static constexpr float kShowSeconds = 3.f;
  static constexpr float kLogoHide = 0.2f;
  static constexpr float kFadeOut = 0.3f;
  static constexpr float kWelcomeFadeIn = 0.3f;

  std::vector<platform::ParticleSystem*> particleIntros;
  platform::GameObject* logoWelcome = nullptr;  // carries a CanvasGroup for its fade
  platform::GameObject* logoBuildDone = nullptr;
  platform::GameObject* wfWelcome = nullptr;  // figures; a CanvasGroup on each fades them
  platform::GameObject* wfBuildDone = nullptr;
  AudioPlayEventChannel* confettidropEventChannel = nullptr;
  AudioPlayEventChannel* wfEventChannel = nullptr;
  // The banner's text; gets the current map's name as "name" on every show.
  LocalizeEvent* welcomeLocalizeEvent = nullptr;

  // The start-of-game queue always shows the intro when its entry comes up.
  bool IsEligible() override { return true; }
  void Show() override;
  void Hide() override;

 private:
  void StartParticles();
  void KillTweens();

  platform::Tween particleCall_;
  platform::Tween hideCall_;
};
