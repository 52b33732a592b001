#pragma once
// Gems collected in the piggy bank. Map upgrades bought with gold fill it 10 at a time, up to
// FULL_DIAMOND; the stages pick the figure's and the gems' animations from the amount.

#include <deque>

#include "data/save_json.h"

struct LevelData;

struct PiggyBankData {
  static constexpr int STAGE_TWO_DIAMOND = 400;  // the second look of the figure
  static constexpr int FULL_DIAMOND = 1000;      // the cap

  int diamondReward = 0;      // gems in the bank
  bool isUpdateData = false;  // the one-time recount below has run

  int DiamondReward() const { return diamondReward; }
  bool IsFull() const { return diamondReward >= FULL_DIAMOND; }
  // Adds the gems unless the bank would go above the cap: a last gap smaller than `diamond` is
  // never part-filled. Returns whether it added.
  bool AddReward(int diamond);
  void ResetPiggyBank();
  // Once per save: 10 gems for every map upgrade bought on maps with a level id above 1.
  void InitData(const std::deque<LevelData>& levelDatas);

  // Animation stage indices (the piggy-bank stage table): 0 below 400, 1 up to 999, 2 when full,
  // offset by 0 for the figure's idle, 3 for its get-coin and 6 for the gems' idle.
  int GetPiggyIdleStage() const { return Tier(); }
  int GetPiggyGetCoinStage() const { return 3 + Tier(); }
  int GetDiamondIdleStage() const { return 6 + Tier(); }

  bool operator==(const PiggyBankData&) const = default;

 private:
  int Tier() const;
};

void to_json(SaveJsonValue& j, const PiggyBankData& v);
void from_json(const SaveJsonValue& j, PiggyBankData& v);
