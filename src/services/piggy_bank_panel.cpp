/*
 * Draws a piggy bank's state on whichever widgets the panel has; null ones are skipped. Refresh
 * sets the texts, bar, look and idle loops together, while PlayAddition touches only the
 * animations, so the amount and bar need a Refresh of their own.
 */
#include "services/piggy_bank_panel.h"

#include <algorithm>
#include <string>

#include "common/spine_animation_stage.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "ui/bar_scale_animation.h"
#include "ui/localize_event.h"
#include "ui/two_state_helpers.h"

namespace {

void PlayStage(SpineAnimationStage* anim, int stage, bool loop,
               std::function<void()> onComplete = nullptr) {
  if (anim)
    anim->PlayAnimation(static_cast<AnimationStageType>(stage), loop, true, std::move(onComplete));
}

}  // namespace

float PiggyBankPanel::BarValue(const PiggyBankData& bank) {
  // The cast comes before the division to keep the fraction. An empty bank gives 0, raised to
  // MIN_BAR (0.0001), and an amount above the cap stays at 1.
  return std::clamp(static_cast<float>(bank.DiamondReward()) / PiggyBankData::FULL_DIAMOND, MIN_BAR,
                    1.f);
}

std::string PiggyBankPanel::AmountText(const PiggyBankData& bank) {
  return "<sprite=1>" + std::to_string(bank.DiamondReward());
}

void PiggyBankPanel::Refresh(const PiggyBankData& bank, float barSeconds) {
  if (diamondReward) diamondReward->SetText(AmountText(bank));
  if (barAnim) {
    if (barSeconds > 0) {
      barAnim->AnimationFill(BarValue(bank), barSeconds);
    } else {
      barAnim->ForceFill(BarValue(bank));
    }
  }
  // The flag is inverted: a full bank passes false, which gives the disabled look.
  if (backGroundName) backGroundName->ChangeStats(!bank.IsFull());
  if (info) {
    info->Add("description", bank.IsFull() ? full : nonFull);
    info->Refresh();
  }
  if (textPutMore) textPutMore->SetActive(bank.DiamondReward() < PiggyBankData::STAGE_TWO_DIAMOND);
  PlayStage(piggyAnim, bank.GetPiggyIdleStage(), true);
  PlayStage(diamondAnimFont, bank.GetDiamondIdleStage(), true);
  PlayStage(diamondAnimBack, bank.GetDiamondIdleStage(), true);
}

void PiggyBankPanel::PlayAddition(const PiggyBankData& bank, int before) {
  const int idle = bank.GetPiggyIdleStage();
  // The callback copies the figure's pointer and the idle stage, so neither the panel nor the bank
  // has to outlive the animation.
  SpineAnimationStage* piggy = piggyAnim;
  PlayStage(piggy, bank.GetPiggyGetCoinStage(), false,
            [piggy, idle] { PlayStage(piggy, idle, true); });
  // Rebuilds the bank as it was to compare idle stages. When the stage is the same, the gems'
  // running loop is left alone.
  const PiggyBankData previous{before, true};
  if (previous.GetDiamondIdleStage() != bank.GetDiamondIdleStage()) {
    PlayStage(diamondAnimFont, bank.GetDiamondIdleStage(), true);
    PlayStage(diamondAnimBack, bank.GetDiamondIdleStage(), true);
  }
}
