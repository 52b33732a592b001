#pragma once
// The broadcast banner: one localised sentence slides in from the top, stays two seconds and
// slides out. One banner at a time: a message that arrives while one shows is dropped, not
// queued. It shows what BOAST_CAST carries, and the gem hint for NOT_ENOUGH_GEMS on the first
// two maps (later maps send the player to the shop instead).

#include <vector>

#include "core/audio_play_event_channel.h"
#include "core/boast_cast_message.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "ui/popup_animation_base.h"

class LocalizeEvent;

namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform

struct BoardCastConfig {
  BoastCastType type = BoastCastType::NOT_ENOUGH_GEMS;
  platform::LocalizedString localizedString;  // the sentence

  BoastCastType Type() const { return type; }
  const platform::LocalizedString& LocalizedString() const { return localizedString; }
};

class BoastCastUI : public PopupAnimationBase {
 public:
  static constexpr int LAST_MAP_INDEX_WITH_BANNER = 1;  // the gem hint's maps: 0 and 1
  static constexpr float FADE_SECONDS = 0.2f;
  static constexpr float SHOW_SECONDS = 2.f;
  static constexpr float START_Y = 200, OVERSHOOT_Y = 435, REST_Y = 385, LEAVE_Y = 535;

  // The one in the running scene; null when it has none.
  static BoastCastUI* Instance() { return instance; }

  std::vector<BoardCastConfig> boardCastConfigs;   // index = BoastCastType
  platform::GameObject* content = nullptr;         // the banner; carries its own group
  LocalizeEvent* localizeSubtitleEvent = nullptr;  // variable "message"
  // A refused purchase; it sounds on every map, with or without the banner.
  AudioPlayEventChannel* errorEffect = nullptr;

  void ShowMessage(const BoastCastMessage& message);
  // Slides out; input is released at once, the hide notification runs at the end.
  void Hide() override;
  void OnNotEnoughGems();

  void OnRegisterEvent() override;

 protected:
  void OnAwake() override { instance = this; }
  void OnDestroyed() override;

 private:
  void Animate();

  platform::Sequence sequence_;
  static inline BoastCastUI* instance = nullptr;
};
