#pragma once
// The map catalogue, one per game: map groups with their themes and maps, the object templates
// by BodyType, and the game-wide records other features read. Loaded from "MapManager"
// (assets/map_manager.json); each map's layout comes from its own file, named by the catalogue.
//
// Every reference and range is checked when loading, so lookups can index directly; a lookup
// outside the catalogue is still a ContentError naming the file and field (the load stops).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "maps/body_type.h"
#include "maps/game_config_stats.h"
#include "maps/map_group_stats.h"
#include "maps/map_stats.h"
#include "platform/resources.h"

class MapManager {
 public:
  static constexpr int kMapSlots = MapStats::kMapSlots;

  // Loaded by the resource name "MapManager" on first access.
  static MapManager& Instance();
  // Forgets the loaded catalogue so the next Instance() loads it again (tests).
  static void ResetInstance();
  static std::unique_ptr<MapManager> Load(const std::string& resourceName);
  // `file` names the catalogue in errors; map layouts are loaded by resource name.
  static std::unique_ptr<MapManager> FromJson(const platform::Json& json, const std::string& file);

  DailyRewardStats dailyRewardStats;
  RandomRewardStats randomRewardStats;
  OfflineRevenueStats offlineRevenueStats;
  CustomerStats guestStats;
  CustomerStats staffStats;
  std::vector<ProductLevel> productLevels;                   // by star rank
  std::vector<MapGroupStats> mapGroupStats;                  // element g has mapGroupId g
  std::vector<UpgradeMerchandiseStats> upgradeMerchandises;  // by UpgradeMerchandiseType
  std::vector<ObjectBody> body;                              // by BodyType
  std::vector<CustomBuffStats> customBuffStats;              // by CustomBuffType
  std::string file;

  // Group of a level id: levelId / 7 truncated. ContentError when there is none.
  MapGroupStats& GetMapGroupStats(int levelId);
  bool HasMapGroupStats(int levelId) const;
  // Whether a level id is a map: its group exists and the group's current theme lists it. The
  // map after a completed one is levelId + 1 exactly when this holds for it.
  bool HasMap(int levelId, const ThemeOrder& themeOrder) const;
  // Null when index is not below the number of groups.
  MapGroupStats* GetMapGroupStatsByIndex(int index);
  // Group, theme entry and map of a level id in one go.
  const LevelConfigStats& GetLevelConfigStats(int levelId, const ThemeOrder& themeOrder);

  const std::string& GetReferenceGameObject(BodyType bodyType) const;
  const std::string& GetGameObjectBody(BodyType bodyType) const;
  const UpgradeMerchandiseStats& GetUpgradeMerchandiseStats(
      UpgradeMerchandiseType upgradeMerchandiseType) const;
  // baseValue + pushPerLevel * level, or 0 for a line never bought (level 0) unless noCheck.
  // `level` is the saved level of that line.
  float GetRateUpgradeMerchandiseStats(UpgradeMerchandiseType upgradeMerchandiseType, bool noCheck,
                                       int level) const;
  // False (and null) for NONE.
  bool TryGetCustomBuffStats(CustomBuffType customBuffType,
                             const CustomBuffStats*& customBuffStat) const;

  // Every loaded map layout, by resource name; a layout named twice is one object.
  const std::map<std::string, std::unique_ptr<MapStats>>& Maps() const { return maps_; }

 private:
  // Every product sold on a map has a star threshold for each star level it can stand at.
  void CheckProductStars() const;

  std::map<std::string, std::unique_ptr<MapStats>> maps_;
};
