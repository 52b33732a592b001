#include "autoplay/offline_probe.h"

#include <cstdio>

#include "progression/offline_revenue_ui.h"

std::optional<double> OfflineReading::MinutesOfPlay() const {
  if (activePerMinute <= 0) return std::nullopt;
  return offlineGold / activePerMinute;
}

std::string OfflineReading::LogText() const {
  char text[256];
  std::snprintf(text, sizeof text,
                "offline probe on map %d: %.0f min away pays %.0f gold; active %.0f gold/min "
                "over %.0f s; ",
                mapIndex, OfflineProbe::kAwayMinutes, offlineGold, activePerMinute, windowSeconds);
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
  windowStart_ = now;
  earnedAtStart_ = earned;
  boosted_ = false;
}

std::optional<OfflineReading> OfflineProbe::Update(double now, double earned, bool boosted) {
  if (mapIndex_ < 0) return std::nullopt;
  boosted_ = boosted_ || boosted;
  const double window = now - windowStart_;
  if (window < intervalSeconds || window <= 0) return std::nullopt;
  OfflineReading reading;
  reading.mapIndex = mapIndex_;
  reading.time = now;
  reading.windowSeconds = window;
  reading.activePerMinute = (earned - earnedAtStart_) / (window / 60.0);
  reading.offlineGold = AwayPays().ToDouble();
  reading.boosted = boosted_;
  reading.offered = OfflineRevenueUI::OfferedOnThisMap();
  StartMap(mapIndex_, now, earned);
  return reading;
}

Number OfflineProbe::AwayPays() {
  return OfflineRevenueUI::OfferAfterAbsence(kAwayMinutes * 60000.0).gold;
}
