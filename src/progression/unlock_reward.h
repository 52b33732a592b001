#pragma once
// The new-menu pot: from map index 2 on, every product line unlocked sends its gems into a pot
// on the HUD with a 30-second countdown. Collecting it costs a rewarded video and pays the
// whole pot (saved at once); a skipped video leaves it as it is. When the countdown runs out
// the pot's gems are lost, and so is a pot left behind with the map.
//
// Scene references are all optional: a null one is skipped.

#include <memory>

#include "core/game_event_base.h"

namespace platform {
class Text;
}
class BarScaleAnimation;
class ButtonAnimationBase;

class UnlockReward : public GameEventBase {
 public:
  static constexpr int kCooldown = 30;  // seconds to collect after the last gems came in
  static constexpr float kBarSeconds = 0.1f;

  // The pot of the running scene; null when it has none.
  static UnlockReward* Instance() { return instance_; }

  ButtonAnimationBase* rewardBtn = nullptr;
  platform::Text* rewardText = nullptr;
  BarScaleAnimation* bar = nullptr;
  int diamondReward = 0;  // the pot
  int cooldown = 0;       // seconds left

  // Gems into the pot; the countdown starts again from the top.
  void AddReward(int gems);
  bool HasReward() const { return diamondReward > 0; }
  bool IsCooldown() const { return cooldown > 0; }
  float GetRateDelay() const { return static_cast<float>(cooldown) / kCooldown; }
  void ResetDiamond() { diamondReward = 0; }
  // The button: a video, and on success the pot is paid.
  void Collect();
  // Once a second while the pot is up: the bar, the text, the countdown.
  void Tick();

  void OnRegisterEvent() override;

 protected:
  void OnAwake() override { instance_ = this; }
  void OnDestroyed() override;

 private:
  void OnInit();
  void StartTimer();
  void StopTimer();

  platform::RoutineHandle timer_;
  bool timerRunning_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  static inline UnlockReward* instance_ = nullptr;
};
