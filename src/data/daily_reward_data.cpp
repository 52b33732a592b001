/*
 * Runs the login calendar as a list of day flags that open in order. Attendance opens at most one
 * day when the date changes, Recevie marks an open day as collected, and the queries read the same
 * flags.
 */
#include "data/daily_reward_data.h"

#include "values/time_utils.h"

void DailyRewardData::InitDays() {
  if (dayRewardDatas.size() < kDayCount) dayRewardDatas.resize(kDayCount);
}

void DailyRewardData::Attendance() {
  int today = TimeUtils::GetCurrentDayOfYear();
  // Any different day number counts as new, so the drop from 365 to 1 at New Year opens a day too.
  if (today == currentDay) return;
  ForceAttendance();
  currentDay = today;
}

void DailyRewardData::ForceAttendance() {
  for (DayRewardData& day : dayRewardDatas) {
    // Open but uncollected days are passed over, so rewards pile up: with indexes 0 and 1 open,
    // index 2 opens next.
    if (!day.isAttendance && !day.isReceive) {
      day.isAttendance = true;
      return;
    }
  }
}

void DailyRewardData::Reset() {
  // No day of the year is -1, so the next Attendance opens the first day at once.
  currentDay = -1;
  dayRewardDatas.assign(kDayCount, DayRewardData{});
}

bool DailyRewardData::IsAttendance(int index) const {
  return index >= 0 && index < static_cast<int>(dayRewardDatas.size()) &&
         dayRewardDatas[static_cast<size_t>(index)].isAttendance;
}

bool DailyRewardData::IsRecevie(int index) const {
  return index >= 0 && index < static_cast<int>(dayRewardDatas.size()) &&
         dayRewardDatas[static_cast<size_t>(index)].isReceive;
}

bool DailyRewardData::Recevie(int index) {
  if (!IsAttendance(index) || IsRecevie(index)) return false;
  // IsAttendance has already rejected an index out of range, so the subscript is valid here.
  dayRewardDatas[static_cast<size_t>(index)].isReceive = true;
  return true;
}

bool DailyRewardData::HasRecevie() const {
  for (const DayRewardData& day : dayRewardDatas) {
    if (day.isAttendance && !day.isReceive) return true;
  }
  return false;
}

bool DailyRewardData::IsEndDailyReward() const {
  // A list cut short has no seventh entry to read and counts as unfinished.
  if (dayRewardDatas.size() < kDayCount) return false;
  const DayRewardData& last = dayRewardDatas[kDayCount - 1];
  return last.isAttendance && last.isReceive;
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
