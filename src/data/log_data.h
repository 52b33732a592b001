#pragma once
// Counters reported to analytics.

#include "data/save_json.h"

struct LogData {
  int adsRewardCount = 0;  // rewarded ads shown, running total
  bool rateUsAsked = false;  // the rating prompt has been shown once; it never asks again

  void UpdateAdsReward() { ++adsRewardCount; }

  bool operator==(const LogData&) const = default;
};

void to_json(SaveJsonValue& j, const LogData& v);
void from_json(const SaveJsonValue& j, LogData& v);
