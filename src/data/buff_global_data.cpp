/*
 * Keeps each booster as a rate and an end time, and converts both to and from save JSON. Whether
 * one is running is worked out from the clock at each query, so no timer is needed.
 */
#include "data/buff_global_data.h"

#include <algorithm>

#include "values/time_utils.h"

bool BuffData::HasBuff() const {
  return TimeUtils::GetTotalMilliseaconds() < buffTime;
}

std::string BuffData::GetBuffCooldownString() const {
  double now = TimeUtils::GetTotalMilliseaconds();
  if (!(now < buffTime)) return "00M 00S";
  return TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(buffTime - now);
}

void BuffGlobalData::InitData() {
  // Starting at the present length leaves saved entries alone: a list of one gains types 1 and 2.
  for (int t = static_cast<int>(buffDatas.size()); t < kBuffTypeCount; ++t) {
    buffDatas.push_back({static_cast<BuffType>(t), 1.f, 0.0});
  }
}

void BuffGlobalData::Buff(BuffType buffType, float rate, int time) {
  BuffData& buff = GetBuff(buffType);
  buff.buffRate = rate;
  // Time is added to the later of now and the old end. With 2 minutes left, a grant of 5 ends at
  // now + 120000 + 300000 ms.
  buff.buffTime = std::max(TimeUtils::GetTotalMilliseaconds(), buff.buffTime) + time * 60000.0;
}

void to_json(SaveJsonValue& j, const BuffData& v) {
  j = {{"buffType", static_cast<int>(v.buffType)},
       {"buffRate", SaveJson::Float(v.buffRate)},
       {"buffTime", SaveJson::Double(v.buffTime)}};
}

void from_json(const SaveJsonValue& j, BuffData& v) {
  SaveJson::Read(j, "buffType", v.buffType);
  SaveJson::Read(j, "buffRate", v.buffRate);
  SaveJson::Read(j, "buffTime", v.buffTime);
}

void to_json(SaveJsonValue& j, const BuffGlobalData& v) {
  j = {{"buffDatas", v.buffDatas}};
}

void from_json(const SaveJsonValue& j, BuffGlobalData& v) {
  SaveJson::Read(j, "buffDatas", v.buffDatas);
}
