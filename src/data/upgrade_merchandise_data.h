/*
 * Numbers the upgrade lines and defines the record that holds one line's level. The record does
 * not say which line it belongs to, so its owner must keep track of that.
 */
#pragma once
// Game-wide merchandise upgrade levels, one record per line.

#include "data/save_json.h"

enum class UpgradeMerchandiseType : int {
  CHANCE_TIPS = 0,
  CHANCE_GEM_AD_REWARD = 1,
  AD_BOOSTER_EFFECT = 2,
  OFFLINE_REVENUE = 3,
  TIPS_INCREASES = 4,
  OFFLINE_REAWRD_TIME = 5,
  AD_BOOSTER_DURATION = 6,
  CUSTOMER_MOVE_SPEED_INCREASES = 7,
  AD_REWARD_REVENUE_INCREASES = 8,
};
// One past the last enumerator; it must grow with the enum.
inline constexpr int kUpgradeMerchandiseTypeCount = 9;

struct UpgradeMerchandiseData {
  int level = 0;  // times bought; 0 = locked

  bool operator==(const UpgradeMerchandiseData&) const = default;
};

void to_json(SaveJsonValue& j, const UpgradeMerchandiseData& v);
void from_json(const SaveJsonValue& j, UpgradeMerchandiseData& v);
