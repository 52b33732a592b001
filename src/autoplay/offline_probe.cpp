/*
 * Compares what an absence would pay with what active play earned over the same window. StartMap
 * opens a window, Update adds payout samples to an area until the interval has passed, then
 * returns a reading and opens the next window. LogText puts the reading into words.
 */
#include "autoplay/offline_probe.h"

#include <cstdio>

#include "progression/offline_revenue_ui.h"

std::optional<double> OfflineReading::MinutesOfPlay() const {
  if (activePerMinute <= 0) return std::nullopt;
  return offlineMeanGold / activePerMinute;
}

std::string OfflineReading::LogText() const {
  char text[256];
  std::snprintf(text, sizeof text,
                "offline probe on map %d: %.0f min away pays %.0f gold now, %.0f on average over "
                "the last %.0f s; active %.0f gold/min; ",
                mapIndex, OfflineProbe::kAwayMinutes, offlineGold, offlineMeanGold,
                windowSeconds, activePerMinute);
  // Copied out here because the buffer is reused for the next part.
  std::string line = text;
  if (std::optional<double> minutes = MinutesOfPlay()) {
    std::snprintf(text, sizeof text, "worth %.1f min of play", *minutes);
    line += text;
  } else {
    line += "no active income";
  }
  if (boosted) line += "; booster ran";
  if (!offered) line += "; not offered on this map";
  return line;
}

void OfflineProbe::StartMap(int mapIndex, double now, double earned) {
  mapIndex_ = mapIndex;
  StartWindow(now, earned, AwayPays().ToDouble());
}

void OfflineProbe::StartWindow(double now, double earned, double pays) {
  windowStart_ = now;
  earnedAtStart_ = earned;
  boosted_ = false;
  lastSampleTime_ = now;
  lastSample_ = pays;
  area_ = 0;
}

std::optional<OfflineReading> OfflineProbe::Update(double now, double earned, bool boosted) {
  if (mapIndex_ < 0) return std::nullopt;
  // Gathered before the early returns, so a booster that runs only between two samples still marks
  // the window.
  boosted_ = boosted_ || boosted;
  const double window = now - windowStart_;
  // The second test protects the divisions by the window when the interval is set to zero.
  const bool due = window >= intervalSeconds && window > 0;
  // A due reading takes a sample even if the last one is recent, so the area reaches the window's
  // very end.
  if (!due && now - lastSampleTime_ < sampleSeconds) return std::nullopt;
  const double pays = AwayPays().ToDouble();
  // Samples of 100 and 140 taken 10 seconds apart add 10 * 240 / 2 = 1200, and dividing the total
  // by the window's seconds gives the mean.
  area_ += (now - lastSampleTime_) * (lastSample_ + pays) / 2;
  lastSampleTime_ = now;
  lastSample_ = pays;
  if (!due) return std::nullopt;
  OfflineReading reading;
  reading.mapIndex = mapIndex_;
  reading.time = now;
  reading.windowSeconds = window;
  reading.activePerMinute = (earned - earnedAtStart_) / (window / 60.0);
  reading.offlineGold = pays;
  reading.offlineMeanGold = area_ / window;
  reading.boosted = boosted_;
  reading.offered = OfflineRevenueUI::OfferedOnThisMap();
  // The closing sample also opens the next window, so the payout is not computed twice.
  StartWindow(now, earned, pays);
  return reading;
}

Number OfflineProbe::AwayPays() {
  // Minutes are passed on as milliseconds: 120 * 60000 = 7200000.
  return OfflineRevenueUI::OfferAfterAbsence(kAwayMinutes * 60000.0).gold;
}
