/*
 * Resolves level ids and slots to a map through two indexes: the group picks an element of the
 * saved theme order, and that element picks one of the group's themes. The lookups go through
 * GetMapGroupTheme, so an order that does not fit surfaces there as a ContentError, in the
 * yes-or-no queries as well.
 */
#include "maps/map_group_stats.h"

#include "platform/resources.h"

const MapGroupTheme& MapGroupStats::GetMapGroupTheme(const ThemeOrder& themeOrder) const {
  if (mapGroupId < 0 || static_cast<size_t>(mapGroupId) >= themeOrder.size()) {
    throw platform::ContentError(
        file, path,
        "the saved theme order has no theme for map group " + std::to_string(mapGroupId));
  }
  // A negative saved value becomes a huge unsigned number here, so the one upper bound check below
  // rejects it too.
  const auto theme = static_cast<size_t>(themeOrder[static_cast<size_t>(mapGroupId)]);
  if (theme >= mapGroupThemes.size()) {
    throw platform::ContentError(file, path + ".mapGroupThemes",
                                 "no theme " + std::to_string(theme));
  }
  return mapGroupThemes[theme];
}

const LevelConfigStats& MapGroupStats::GetLevelConfigStats(int levelId,
                                                           const ThemeOrder& themeOrder) const {
  // In group 2, level id 16 gives 16 - 14 = 2. An id from a lower group turns negative: id 5 in
  // group 1 gives -2.
  const int index = ConvertLevelIdToMapId(levelId);
  const MapGroupTheme& theme = GetMapGroupTheme(themeOrder);
  if (index < 0 || static_cast<size_t>(index) >= theme.levelConfigs.size()) {
    throw platform::ContentError(
        file,
        path + ".mapGroupThemes[" + std::to_string(static_cast<int>(theme.themeType)) +
            "].levelConfigs",
        "no map for level id " + std::to_string(levelId) + " (this theme has " +
            std::to_string(theme.levelConfigs.size()) + " maps)");
  }
  return theme.levelConfigs[static_cast<size_t>(index)];
}

const LevelConfigStats& MapGroupStats::GetLevelConfigIndex(int index,
                                                           const ThemeOrder& themeOrder) const {
  return GetLevelConfigStats(index + mapGroupId * kMapSlots, themeOrder);
}

bool MapGroupStats::HasMap(int levelId, const ThemeOrder& themeOrder) const {
  for (const LevelConfigStats& config : GetMapGroupTheme(themeOrder).levelConfigs) {
    // Compares the map's own mapId, not its position, and passes over slots without a map.
    if (config.mapStats && GetMapId(*config.mapStats) == levelId) return true;
  }
  return false;
}

int MapGroupStats::GetCountLevelConfig(const ThemeOrder& themeOrder) const {
  return static_cast<int>(GetMapGroupTheme(themeOrder).levelConfigs.size());
}

bool MapGroupStats::IsLastMap(const MapStats* mapStat, const ThemeOrder& themeOrder) const {
  // Maps are compared by address, so the pointer has to be the very object the theme holds; the
  // single map of a one-map theme is both first and last.
  const auto& configs = GetMapGroupTheme(themeOrder).levelConfigs;
  return !configs.empty() && configs.back().mapStats == mapStat;
}

bool MapGroupStats::IsFirstMap(const MapStats* mapStat, const ThemeOrder& themeOrder) const {
  const auto& configs = GetMapGroupTheme(themeOrder).levelConfigs;
  return !configs.empty() && configs.front().mapStats == mapStat;
}
