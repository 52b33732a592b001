/*
 * Fills the claim window with the gems paid and the track's look, then shows it, even for zero.
 */
#include "progression/pass_reward_ui.h"

#include <string>

#include "platform/text.h"
#include "ui/two_state_helpers.h"

void PassRewardUI::ShowType(int reward, bool isGoldPass) {
  shownReward_ = reward;
  if (rewardTxt) rewardTxt->SetText(std::to_string(reward));
  if (colorStats) colorStats->ChangeStats(!isGoldPass);
  if (arrayStats) arrayStats->ChangeStats(isGoldPass ? 1 : 0);
  Show();
}
