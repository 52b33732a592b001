/*
 * Turns snapshots of a map's progress into novelties and measures the gaps between them. StartMap
 * must come first, as Update returns nothing until a map is running. The last entry of maps_ is
 * the running map, counts_ is the snapshot the next one is compared with, and last_ is the time of
 * the latest novelty on whichever map. The gaps are kept twice, per map and for the opening
 * window, which runs on across map changes.
 */
#include "autoplay/novelty_watch.h"

#include <algorithm>

#include "data/level_data.h"

NoveltyCounts NoveltyCounts::Of(const LevelData& level) {
  NoveltyCounts counts;
  for (const ProductMachineData& line : level.productMachineDatas) {
    // A locked line has a negative level, which would otherwise be subtracted from the stars.
    if (line.level < 0) continue;
    ++counts.lines;
    counts.stars += line.level;
    counts.machines += static_cast<int>(line.machineUnboxs.size());
  }
  counts.staff = static_cast<int>(level.staffUnboxs.size());
  counts.seatGroups = static_cast<int>(level.orderPosGroupUnboxs.size());
  counts.upgrades = static_cast<int>(level.upgradeUnlocks.size());
  counts.tutorialStage = level.tutorialStage;
  return counts;
}

std::vector<std::string> NoveltiesBetween(const NoveltyCounts& before, const NoveltyCounts& after) {
  const std::pair<int NoveltyCounts::*, const char*> kinds[] = {
      {&NoveltyCounts::lines, "line"},
      {&NoveltyCounts::machines, "machine"},
      {&NoveltyCounts::stars, "star"},
      {&NoveltyCounts::staff, "staff"},
      {&NoveltyCounts::seatGroups, "seat group"},
      {&NoveltyCounts::upgrades, "upgrade"},
      {&NoveltyCounts::tutorialStage, "tutorial stage"},
  };
  std::vector<std::string> grown;
  for (const auto& [field, name] : kinds) {
    if (after.*field > before.*field) grown.emplace_back(name);
  }
  return grown;
}

void NoveltyWatch::StartMap(int mapIndex, double now, const NoveltyCounts& counts) {
  // The old map is closed before the new one is added, and its final gap is measured up to this
  // moment.
  if (!maps_.empty() && !maps_.back().endTime) {
    MapStretch& done = maps_.back();
    done.longest = Longest(done, now);
    done.endTime = now;
  }
  // Set by the first map only; later maps share the same window.
  if (!windowStart_) {
    windowStart_ = now;
    last_ = now;
  }
  maps_.push_back({mapIndex, now, now, 0, std::nullopt});
  // Replacing the snapshot keeps the old map's totals from being compared with the new map's.
  counts_ = counts;
  Note(now);
}

std::vector<std::string> NoveltyWatch::Update(double now, const NoveltyCounts& counts) {
  if (maps_.empty() || counts == counts_) return {};
  std::vector<std::string> grown = NoveltiesBetween(counts_, counts);
  counts_ = counts;
  // Counts that only fell are no novelty: the snapshot moves down with them, but the running gap
  // goes on.
  if (grown.empty()) return grown;
  MapStretch& map = maps_.back();
  map.longest = std::max(map.longest, now - map.lastNovelty);
  map.lastNovelty = now;
  Note(now);
  return grown;
}

void NoveltyWatch::Note(double now) {
  // Only the part of a gap inside the window counts. With the window ending at 1800, a gap from
  // 1700 to 1900 adds 100, and later ones start past the end and add nothing.
  const double end = std::min(now, *windowStart_ + windowSeconds);
  if (end > last_) windowLongest_ = std::max(windowLongest_, end - last_);
  last_ = now;
}

double NoveltyWatch::Longest(const MapStretch& map, double now) {
  const double end = map.endTime ? *map.endTime : now;
  return std::max(map.longest, end - map.lastNovelty);
}

std::optional<double> NoveltyWatch::LongestInWindow(double now) const {
  if (!windowStart_) return std::nullopt;
  const double end = std::min(now, *windowStart_ + windowSeconds);
  // Once a novelty has come after the window's end, the difference is negative and the stored
  // maximum stands.
  return std::max(windowLongest_, end - last_);
}

bool NoveltyWatch::WindowOver(double now) const {
  return windowStart_ && now >= *windowStart_ + windowSeconds;
}
