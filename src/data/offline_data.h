#pragma once
// Time away from the game, kept until the offline revenue is collected. The cap of counted
// time comes from the catalogue and the merchandise upgrades, so callers pass it in.

#include "data/save_json.h"

struct OfflineData {
  double lastOnlineTime = 0;  // ms; last moment the game was seen running, 0 = never
  float minOffline = 0;       // minutes of offline revenue accumulated and not yet collected

  // Adds the time since lastOnlineTime (at most capMs) to minOffline and moves lastOnlineTime
  // to now, so a second call before the next tick cannot count the same absence again. Does
  // nothing on a save that never played. A clock set back (now before lastOnlineTime) adds
  // nothing: time away is never negative.
  void UpdateMinOffline(double capMs);
  // Adds one absence of awayMs, counted up to capMs, to minOffline; a negative one adds nothing.
  void AddAbsence(double awayMs, double capMs);
  // minOffline, first cut down to capMin (written back).
  float GetOfflineMin(float capMin);
  void UpdateLastTimeOnline();
  void ResetOfflineTime() { SetOfflineMin(0); }
  void SetOfflineMin(float minutes);
  // ms since lastOnlineTime; 0 on a save that never played, and never below 0.
  double GetOfflineTime() const;

  bool operator==(const OfflineData&) const = default;
};

void to_json(SaveJsonValue& j, const OfflineData& v);
void from_json(const SaveJsonValue& j, OfflineData& v);
