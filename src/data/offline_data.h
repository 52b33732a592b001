#pragma once
// Offline time; the revenue rules belong to offline revenue.

#include "data/save_json.h"

struct OfflineData {
  double lastOnlineTime = 0;  // ms; last moment the game was seen running, 0 = never
  float minOffline = 0;       // minutes of offline revenue accumulated and not yet collected

  bool operator==(const OfflineData&) const = default;
};

void to_json(SaveJsonValue& j, const OfflineData& v);
void from_json(const SaveJsonValue& j, OfflineData& v);
