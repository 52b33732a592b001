#pragma once
// The scene transitions: the cloud curtain, a plain loading cover, and a demo panel that names
// the scene being entered.

#include "common/anim_load_scene_base.h"
#include "core/audio_play_event_channel.h"

class CloundUI;

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace KVR::Common {

// Clouds close over the screen (the old scene's tweens and timers are stopped first, so nothing
// of it moves under the curtain) and open on the new one. It does not report its end.
class LoadSceneCloud : public AnimLoadSceneBase {
 public:
  static constexpr float kCoverSeconds = 0.3f;

  CloundUI* cloundUI = nullptr;
  AudioPlayEventChannel* cloudAudio = nullptr;

  void BeforeLoad(const std::string& sceneName, Callback onComplete) override;
  void EndLoad(const std::string& sceneName, Callback onComplete) override;
};

// A full-screen cover that fades in and stays two seconds on each side of the load.
class LoadSceneLoading : public AnimLoadSceneBase {
 public:
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr float kHoldSeconds = 2.f;

  platform::CanvasGroup* canvasGroup = nullptr;

  void BeforeLoad(const std::string& sceneName, Callback onComplete) override;
  void EndLoad(const std::string& sceneName, Callback onComplete) override;
};

// Shows the scene's name while it loads, then fades out and reports its end.
class AnimLoadSceneDemo : public AnimLoadSceneBase {
 public:
  platform::CanvasGroup* panelCanvas = nullptr;
  platform::Text* sceneText = nullptr;

  void StartLoad(const std::string& sceneName) override;
  void EndLoad(const std::string& sceneName, Callback onComplete) override;
};

}  // namespace KVR::Common
