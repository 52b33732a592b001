#pragma once
// The built-in player's pacing probe. Every few game minutes on a map it sets what coming back
// after two hours away would pay, computed by the offline payout itself, beside the gold the
// map really earned per minute of play over those minutes, and so tells how many minutes of
// active play the two hours are worth.
//
// Income grows fast while the player buys, so the payout of the window's end against the
// income of the whole window would lean high: the ratio takes the payout's mean over the
// window (sampled every few seconds), which lags as the income does. Cheap: one payout
// computation per sample, none per frame.

#include <optional>
#include <string>

#include "values/number.h"

struct OfflineReading {
  int mapIndex = -1;
  double time = 0;             // game seconds
  double windowSeconds = 0;    // of play both sides are measured over
  double activePerMinute = 0;  // gold from sales and tips, boosters included
  double offlineGold = 0;      // what the return pays now, before boosters and the video's x2
  double offlineMeanGold = 0;  // the same, time-weighted over the window
  bool boosted = false;        // a revenue booster ran in the window: the active side is inflated
  bool offered = true;         // false on the maps that never offer the payout

  // The payout over the window in minutes of its active income; none without active income.
  std::optional<double> MinutesOfPlay() const;
  // "offline probe on map 2: 120 min away pays 5400 gold now, 4500 on average over the last
  // 180 s; active 300 gold/min; worth 15.0 min of play", with "; booster ran" and "; not
  // offered on this map" when they apply.
  std::string LogText() const;
};

class OfflineProbe {
 public:
  static constexpr double kAwayMinutes = 120;
  double intervalSeconds = 180;  // game seconds between probes on a map
  double sampleSeconds = 10;     // between samples of the payout within a window

  // A new map: its first window starts now, from the player's running total of gold earned.
  void StartMap(int mapIndex, double now, double earned);
  // Every frame, with the running total and whether a revenue booster runs: a reading when one
  // is due, and the next window starts.
  std::optional<OfflineReading> Update(double now, double earned, bool boosted);

  // What a return after kAwayMinutes away would pay on the current map now.
  static Number AwayPays();

 private:
  void StartWindow(double now, double earned, double pays);

  int mapIndex_ = -1;
  double windowStart_ = 0;
  double earnedAtStart_ = 0;
  bool boosted_ = false;
  double lastSampleTime_ = 0;
  double lastSample_ = 0;
  double area_ = 0;  // payout × seconds over the window so far (trapezoids between samples)
};
