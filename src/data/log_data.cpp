/*
 * Converts the counters to and from save JSON; both directions must use the same keys.
 */
#include "data/log_data.h"

void to_json(SaveJsonValue& j, const LogData& v) {
  j = {{"adsRewardCount", v.adsRewardCount}, {"rateUsAsked", v.rateUsAsked}};
}

void from_json(const SaveJsonValue& j, LogData& v) {
  SaveJson::Read(j, "adsRewardCount", v.adsRewardCount);
  SaveJson::Read(j, "rateUsAsked", v.rateUsAsked);
}
