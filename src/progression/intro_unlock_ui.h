#pragma once
// The new-map banner: the map's icon and name drop in over the restaurant the first time a
// map is started, stay two seconds and rise away. Shown from the start-of-game queue, which
// the HUD fills on a map's first start; the queue goes on once the banner has gone.
//
// Scene references are all optional: a null one is skipped.

#include "platform/tween.h"
#include "ui/popup_animation_base.h"

namespace platform {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace platform
class LocalizeEvent;

class IntroUnlockUI : public PopupAnimationBase {
 public:
  static constexpr float kContentHeight = 180;  // with no extra items
  static constexpr float kFade = 0.2f;
  static constexpr float kStartY = 200, kRiseY = 360, kRestY = 320, kLeaveY = 400;
  static constexpr float kRise = 0.2f, kSettle = 0.25f;
  static constexpr float kStaySeconds = 2.f;

  // The banner of the running scene; null when it has none.
  static IntroUnlockUI* Instance() { return instance_; }

  platform::GameObject* content = nullptr;
  platform::Image* icon = nullptr;
  LocalizeEvent* titleLocalizeEvent = nullptr;  // variable "level_name"
  platform::ParticleSystem* unlockParticle = nullptr;

  bool IsEligible() override { return true; }
  void Show() override;
  void Hide() override;

 protected:
  void OnAwake() override { instance_ = this; }
  void OnDestroyed() override;

 private:
  void KillTweens();

  platform::Tween hideCall_;
  bool shown_ = false;
  static inline IntroUnlockUI* instance_ = nullptr;
};
