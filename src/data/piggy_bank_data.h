#pragma once
// Gems collected in the piggy bank; the filling rules belong to the piggy bank.

#include <deque>

#include "data/save_json.h"

struct LevelData;

struct PiggyBankData {
  int diamondReward = 0;      // gems in the bank
  bool isUpdateData = false;  // the one-time recount below has run

  int DiamondReward() const { return diamondReward; }
  // Once per save: 10 gems for every map upgrade bought on maps with a level id above 1.
  void InitData(const std::deque<LevelData>& levelDatas);

  bool operator==(const PiggyBankData&) const = default;
};

void to_json(SaveJsonValue& j, const PiggyBankData& v);
void from_json(const SaveJsonValue& j, PiggyBankData& v);
