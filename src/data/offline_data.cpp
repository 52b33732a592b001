/*
 * Turns the gap between a stored timestamp and now into banked minutes. The gap is clamped,
 * converted and added before the timestamp moves on; in the other order it would measure as
 * nothing.
 */
#include "data/offline_data.h"

#include <algorithm>

#include "data/data_manager.h"
#include "values/time_utils.h"

void OfflineData::UpdateMinOffline(double capMs) {
  if (lastOnlineTime == 0) return;
  AddAbsence(GetOfflineTime(), capMs);
  UpdateLastTimeOnline();
}

void OfflineData::AddAbsence(double awayMs, double capMs) {
  // 5,400,000 ms away under a cap of 3,600,000 ms adds 60 minutes. The inner max keeps clamp's
  // bounds in order, since a negative cap would make the call undefined.
  minOffline += static_cast<float>(std::clamp(awayMs, 0.0, std::max(0.0, capMs)) / 60000.0);
}

float OfflineData::GetOfflineMin(float capMin) {
  if (minOffline > capMin) SetOfflineMin(std::max(0.f, capMin));
  return minOffline;
}

void OfflineData::UpdateLastTimeOnline() {
  lastOnlineTime = TimeUtils::GetTotalMilliseaconds();
  DataManager::MarkDataChange();
}

void OfflineData::SetOfflineMin(float minutes) {
  minOffline = minutes;
  DataManager::MarkDataChange();
}

double OfflineData::GetOfflineTime() const {
  if (lastOnlineTime == 0) return 0;
  return std::max(0.0, TimeUtils::GetTotalMilliseaconds() - lastOnlineTime);
}

void to_json(SaveJsonValue& j, const OfflineData& v) {
  j = {{"lastOnlineTime", SaveJson::Double(v.lastOnlineTime)},
       {"minOffline", SaveJson::Float(v.minOffline)}};
}

void from_json(const SaveJsonValue& j, OfflineData& v) {
  SaveJson::Read(j, "lastOnlineTime", v.lastOnlineTime);
  SaveJson::Read(j, "minOffline", v.minOffline);
}
