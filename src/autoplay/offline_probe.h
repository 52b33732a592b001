#pragma once
// The built-in player's pacing probe. Every few game minutes on a map it sets what coming back
// after two hours away would pay right now, computed by the offline payout itself, beside the
// gold the map really earned per minute of play since the last probe, and so tells how many
// minutes of active play the two hours are worth. Cheap: one payout computation per probe.

#include <optional>
#include <string>

#include "values/number.h"

struct OfflineReading {
  int mapIndex = -1;
  double time = 0;             // game seconds
  double windowSeconds = 0;    // of play the active income is measured over
  double activePerMinute = 0;  // gold from sales and tips, boosters included
  double offlineGold = 0;      // what the return pays, before boosters and the video's x2
  bool boosted = false;        // a revenue booster ran in the window: the active side is inflated
  bool offered = true;         // false on the maps that never offer the payout

  // The offline gold in minutes of active play; none without active income.
  std::optional<double> MinutesOfPlay() const;
  // "offline probe on map 2: 120 min away pays 5400 gold; active 300 gold/min over 180 s; worth
  // 18.0 min of play", with "; booster ran" and "; not offered on this map" when they apply.
  std::string LogText() const;
};

class OfflineProbe {
 public:
  static constexpr double kAwayMinutes = 120;
  double intervalSeconds = 180;  // game seconds between probes on a map

  // A new map: its first window starts now, from the player's running total of gold earned.
  void StartMap(int mapIndex, double now, double earned);
  // Every frame, with the running total and whether a revenue booster runs: a reading when one
  // is due, and the next window starts.
  std::optional<OfflineReading> Update(double now, double earned, bool boosted);

  // What a return after kAwayMinutes away would pay on the current map now.
  static Number AwayPays();

 private:
  int mapIndex_ = -1;
  double windowStart_ = 0;
  double earnedAtStart_ = 0;
  bool boosted_ = false;
};
