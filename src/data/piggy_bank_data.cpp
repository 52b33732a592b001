/*
 * Keeps a capped gem count and sorts it into three tiers, on which the header's stage indices are
 * built.
 */
#include "data/piggy_bank_data.h"

#include "data/data_manager.h"
#include "data/level_data.h"

bool PiggyBankData::AddReward(int diamond) {
  // At 990 a reward of 10 is taken and fills the bank; 20 is refused and leaves 990.
  if (diamond < 0 || diamondReward + diamond > FULL_DIAMOND) return false;
  diamondReward += diamond;
  DataManager::MarkDataChange();
  return true;
}

void PiggyBankData::ResetPiggyBank() {
  diamondReward = 0;
  DataManager::MarkDataChange();
}

int PiggyBankData::Tier() const {
  if (diamondReward >= FULL_DIAMOND) return 2;
  return diamondReward >= STAGE_TWO_DIAMOND ? 1 : 0;
}

void PiggyBankData::InitData(const std::deque<LevelData>& levelDatas) {
  if (isUpdateData) return;
  isUpdateData = true;
  int upgrades = 0;
  for (const LevelData& level : levelDatas) {
    if (level.levelId > 1) upgrades += level.GetUnlockUpgradeSize();
  }
  // Replaces the amount instead of adding to it: 7 counted upgrades give 70, whatever was there
  // before.
  diamondReward = 10 * upgrades;
}

void to_json(SaveJsonValue& j, const PiggyBankData& v) {
  j = {{"diamondReward", v.diamondReward}, {"isUpdateData", v.isUpdateData}};
}

void from_json(const SaveJsonValue& j, PiggyBankData& v) {
  SaveJson::Read(j, "diamondReward", v.diamondReward);
  SaveJson::Read(j, "isUpdateData", v.isUpdateData);
}
