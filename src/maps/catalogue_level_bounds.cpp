/*
 * Walks the loaded catalogue from map groups through themes to level configs and folds each layout
 * into the bounds kept for its level id. A config without a layout adds nothing, so an id with no
 * layouts has no entry. Id lists grow as unions without duplicates, while counts keep the largest
 * value seen, so the order of the walk affects only the order inside the lists.
 */
#include "maps/catalogue_level_bounds.h"

#include <algorithm>
#include <exception>

#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "maps/zone_stats.h"
#include "platform/log.h"

namespace {

void AddOnce(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

void Widen(LevelBounds& bounds, const MapStats& map) {
  int seatGroups = 0;
  for (const auto& zone : map.zoneBaseStats) {
    for (const auto& custom : zone->customBaseStats) {
      if (auto* staff = dynamic_cast<const CustomStaffStats*>(custom.get())) {
        AddOnce(bounds.staffIds, staff->staffId);
      }
    }
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone.get())) {
      seatGroups += static_cast<int>(order->orderPosGroupStats.size());
    }
    if (const auto* lines = ProductLinesOf(zone.get())) {
      for (const ProductMachineLevelStats& line : *lines) {
        if (line.productStats) AddOnce(bounds.productTypes, line.productStats->ProductType());
      }
    }
  }
  // Seat groups are summed over one layout's zones before the comparison: zones with 3 and 2
  // groups give 5, and a later layout with 4 leaves the bound at 5. Taking the maximum zone by
  // zone would give 3.
  bounds.seatGroups = std::max(bounds.seatGroups, seatGroups);
  bounds.upgrades = std::max(bounds.upgrades, static_cast<int>(map.upgradeElmentsList.size()));
}

}  // namespace

std::optional<std::map<int, LevelBounds>> CatalogueLevelBounds() {
  MapManager* catalogue = nullptr;
  try {
    catalogue = &MapManager::Instance();
  } catch (const std::exception&) {
    // The map load reports what is wrong with the catalogue, once; this only says why nothing
    // was trimmed.
    platform::Log::Info("the map catalogue does not load: the saved maps are kept as they are");
    return std::nullopt;
  }
  std::map<int, LevelBounds> maps;
  for (const MapGroupStats& group : catalogue->mapGroupStats) {
    for (const MapGroupTheme& theme : group.mapGroupThemes) {
      for (const LevelConfigStats& config : theme.levelConfigs) {
        if (config.mapStats) Widen(maps[group.GetMapId(*config.mapStats)], *config.mapStats);
      }
    }
  }
  return maps;
}
