#pragma once
// One display of the piggy bank: the amount, the bar toward the cap, the full / not-full look
// and description, the "put more in" hint and the figure's animations. The upgrade list's panel,
// the shop's panel and the piggy bank's own popup each hold one.

#include "data/piggy_bank_data.h"
#include "platform/localization.h"

class BarScaleAnimation;
class ImageStats;
class LocalizeEvent;
class SpineAnimationStage;

namespace platform {
class GameObject;
class Text;
}  // namespace platform

struct PiggyBankPanel {
  static constexpr float BAR_SECONDS = 0.1f;  // the upgrade list's bar animation
  static constexpr float MIN_BAR = 1e-4f;

  BarScaleAnimation* barAnim = nullptr;
  platform::Text* diamondReward = nullptr;      // "<sprite=1>{amount}" (inline sprite 1 is the gem)
  ImageStats* backGroundName = nullptr;         // disabled look when full
  LocalizeEvent* info = nullptr;                // variable "description"
  platform::LocalizedString nonFull, full;      // the description's two variants
  platform::GameObject* textPutMore = nullptr;  // shown below the second stage; may be null
  SpineAnimationStage* piggyAnim = nullptr;
  SpineAnimationStage* diamondAnimFont = nullptr;
  SpineAnimationStage* diamondAnimBack = nullptr;

  // Shows the bank's state; the bar moves over barSeconds (0: at once). Idle animations loop.
  void Refresh(const PiggyBankData& bank, float barSeconds = 0);
  // After gems were added (from `before`): the figure plays its get-coin stage once and returns
  // to idle; the gems switch to their new idle when the addition crossed a stage.
  void PlayAddition(const PiggyBankData& bank, int before);

  static float BarValue(const PiggyBankData& bank);
  static std::string AmountText(const PiggyBankData& bank);
};
