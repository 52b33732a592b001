#include "data/log_data.h"

void to_json(SaveJsonValue& j, const LogData& v) {
  j = {{"adsRewardCount", v.adsRewardCount}};
}

void from_json(const SaveJsonValue& j, LogData& v) {
  SaveJson::Read(j, "adsRewardCount", v.adsRewardCount);
}
