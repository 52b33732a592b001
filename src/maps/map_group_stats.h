#pragma once
// A map group: up to seven maps, offered in each of the three themes. Which theme a group is
// played in comes from the saved theme order (group g takes the theme of element g), so the
// lookups that depend on it take that order.
//
// Level id = 7 * mapGroupId + mapId: the key of a map's saved record and of the saved current
// map. Slots a theme leaves empty are never used.

#include <string>
#include <vector>

#include "maps/map_stats.h"
#include "maps/theme_type.h"
#include "maps/tutorial_stats.h"

// One map in one theme.
struct LevelConfigStats {
  ::MapStats* mapStats = nullptr;              // owned by MapManager
  std::vector<::TutorialStats> tutorialStats;  // the stages played, in order

  ::MapStats* MapStats() const { return mapStats; }
  const std::vector<::TutorialStats>& TutorialStats() const { return tutorialStats; }
};

// One theme of one group.
struct MapGroupTheme {
  std::string mapName;  // localised string key
  std::string mapIcon;
  std::string mapBanner;
  ::ThemeType themeType = ::ThemeType::THEME_OUR_TOWN;
  std::vector<LevelConfigStats> levelConfigs;  // element m is the map with mapId m

  const std::string& MapName() const { return mapName; }
  const std::string& MapIcon() const { return mapIcon; }
  const std::string& MapBanner() const { return mapBanner; }
  ::ThemeType ThemeType() const { return themeType; }
  const std::vector<LevelConfigStats>& LevelConfigs() const { return levelConfigs; }
};

class MapGroupStats {
 public:
  static constexpr int kMapSlots = MapStats::kMapSlots;

  int mapGroupId = 0;
  std::vector<MapGroupTheme> mapGroupThemes;  // indexed by ThemeType
  std::string file;                           // where it was configured, for error messages
  std::string path;

  int MapGroupId() const { return mapGroupId; }
  const std::vector<MapGroupTheme>& MapGroupThemes() const { return mapGroupThemes; }

  int GetMapId(const MapStats& mapStats) const { return mapStats.mapId + mapGroupId * kMapSlots; }
  int ConvertLevelIdToMapId(int levelId) const { return levelId - mapGroupId * kMapSlots; }

  // The theme this group is played in. ContentError when the order has no theme for it.
  const MapGroupTheme& GetMapGroupTheme(const ThemeOrder& themeOrder) const;
  // The map of a level id in the current theme; ContentError when the theme has no such map.
  const LevelConfigStats& GetLevelConfigStats(int levelId, const ThemeOrder& themeOrder) const;
  const LevelConfigStats& GetLevelConfigIndex(int index, const ThemeOrder& themeOrder) const;
  bool HasMap(int levelId, const ThemeOrder& themeOrder) const;
  int GetCountLevelConfig(const ThemeOrder& themeOrder) const;
  bool IsLastMap(const MapStats* mapStat, const ThemeOrder& themeOrder) const;
  bool IsFirstMap(const MapStats* mapStat, const ThemeOrder& themeOrder) const;
};
