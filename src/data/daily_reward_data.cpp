#include "data/daily_reward_data.h"

void DailyRewardData::InitDays() {
  if (dayRewardDatas.size() < kDayCount) dayRewardDatas.resize(kDayCount);
}

void to_json(SaveJsonValue& j, const DayRewardData& v) {
  j = {{"isAttendance", v.isAttendance}, {"isReceive", v.isReceive}};
}

void from_json(const SaveJsonValue& j, DayRewardData& v) {
  SaveJson::Read(j, "isAttendance", v.isAttendance);
  SaveJson::Read(j, "isReceive", v.isReceive);
}

void to_json(SaveJsonValue& j, const DailyRewardData& v) {
  j = {{"currentDay", v.currentDay}, {"dayRewardDatas", v.dayRewardDatas}};
}

void from_json(const SaveJsonValue& j, DailyRewardData& v) {
  SaveJson::Read(j, "currentDay", v.currentDay);
  SaveJson::Read(j, "dayRewardDatas", v.dayRewardDatas);
}
