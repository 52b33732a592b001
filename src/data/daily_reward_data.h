#pragma once
// The seven-day login calendar's saved state; the cycle rules belong to the daily reward.

#include <vector>

#include "data/save_json.h"

struct DayRewardData {
  bool isAttendance = false;  // the day is open
  bool isReceive = false;     // the day was collected

  bool IsAttendance() const { return isAttendance; }
  bool IsReceive() const { return isReceive; }

  bool operator==(const DayRewardData&) const = default;
};

struct DailyRewardData {
  static constexpr int kDayCount = 7;

  int currentDay = -1;  // local day of the year last examined; -1 on a new record
  std::vector<DayRewardData> dayRewardDatas = std::vector<DayRewardData>(kDayCount);

  // Appends closed days up to seven, so the calendar can index a list cut short in the file.
  void InitDays();
  // On the first check of a new local day the first day neither open nor collected opens.
  void Attendance();
  // Some day is open and not yet collected.
  bool HasRecevie() const;
  // Day 7 is open and collected: the calendar is over for good.
  bool IsEndDailyReward() const;
  // Day `index` (0 to 6) is open, or was collected; false for an index outside the calendar.
  bool IsAttendance(int index) const;
  bool IsRecevie(int index) const;
  // Collects day `index`: only an open day not yet collected, else nothing changes and false.
  bool Recevie(int index);
  // Developer tools: open the next day whatever the date; close every day.
  void ForceAttendance();
  void Reset();

  bool operator==(const DailyRewardData&) const = default;
};

void to_json(SaveJsonValue& j, const DayRewardData& v);
void from_json(const SaveJsonValue& j, DayRewardData& v);
void to_json(SaveJsonValue& j, const DailyRewardData& v);
void from_json(const SaveJsonValue& j, DailyRewardData& v);
