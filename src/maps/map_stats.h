#pragma once
// One map's layout: floor obstacles, camera, decoration, zones with their machines, staff,
// guests and seats, tutorial, conveyor and upgrade list. Read from its own file
// (assets/maps/<name>.json) and read-only during play, except `levelData`, which the load binds
// to the map's saved progress.
//
// Fields are read directly: accessors named like their types (CameraStats() returning a
// CameraStats) cannot share a class scope with those types in C++.

#include <memory>
#include <string>
#include <vector>

#include "maps/tutorial_stats.h"
#include "maps/upgrade_element_stats.h"
#include "maps/zone_stats.h"
#include "platform/math.h"
#include "platform/resources.h"

struct LevelData;
struct ThemeDishes;
class MapGroupStats;

struct BattlePassStats {
  float normalPassDiamondReward = 0.f;  // gems of the free track
  float goldPassDiamondReward = 0.f;    // gems of the gold track
};

struct MinimapStats {
  std::string mapName;  // localised string key
  std::string lockIcon;
  std::string unlockIcon;
  std::string centerIcon;
};

// A floor cell blocked for walking (truncated to its cell).
struct ColliderStats {
  platform::Vector2 colliderPos;
};

// One placed sprite: a floor tile or a decoration prop.
struct MapEnvironmentStats {
  std::string bodySprite;
  platform::Vector2 pos;  // world position
  platform::Vector3 scale = platform::Vector3::one();
  int sortinglayer = 0;  // sorting layer id
  int orderLayer = 0;    // draw order inside that layer
};

// Authoring twins: same fields, kept with a layout so it can be rebuilt; the game reads
// only the lists above.
using ColliderStatsTemp = ColliderStats;
using MapEnvironmentStatsTemp = MapEnvironmentStats;

struct CameraStats {
  float defaultX = 0.f;  // start position, world units
  float defaultY = 0.f;
  float sizeBase = 11.f;  // visible width of the map
  platform::Vector2 boundaryMax;
  platform::Vector2 boundaryMin;
};

struct ConveyorManagerStats {
  std::vector<platform::Vector3> dataPos;  // belt path; slot i sits at point 2i
  int maxGenerator = 0;                    // belt slots to spawn
};

struct MapStats {
  static constexpr int kMapSlots = 7;  // map ids 0 to 6 in a group

  // Loads assets/<resourceName>.json (e.g. "maps/our_town_1").
  static std::unique_ptr<MapStats> Load(const std::string& resourceName);
  static std::unique_ptr<MapStats> FromJson(const platform::Json& json, const std::string& file);

  std::string name;  // resource name it was loaded from
  int mapId = 0;
  std::string tileMap;  // floor template
  // The dishes of the theme that dresses the map (resource name, empty: none): its lines sell
  // their products under the dishes' names and icons.
  std::string dishesName;
  std::shared_ptr<const ThemeDishes> dishes;
  // The floor's tiles (floor, street, walls, ground): drawn at once by the floor generator.
  std::vector<MapEnvironmentStats> floorTiles;
  BattlePassStats battlePassStats;
  MinimapStats minimapStats;
  std::vector<ColliderStats> colliderStats;
  std::vector<ColliderStatsTemp> ColliderStatsTemps;
  std::vector<MapEnvironmentStats> mapEnvironmentStats;  // props, one generator each
  std::vector<MapEnvironmentStatsTemp> MapEnvironmentStatsTemps;
  std::vector<std::unique_ptr<UpgradeElementStats>> upgradeElmentsList;
  // Null entries are allowed and skipped by the load.
  std::vector<std::unique_ptr<ZoneBaseStats>> zoneBaseStats;
  std::vector<TutorialStats> tutorialStats;      // kept with the map; play order is the level's
  std::vector<TutorialStats> tutorialAutoStats;  // stages that arm themselves when spawned
  CameraStats cameraStats;
  ConveyorManagerStats conveyorManagerStats;
  // The saved progress of the last map loaded from this asset; set by the load, never authored.
  LevelData* levelData = nullptr;

  // Binds levelData to the saved record of this map's level id in that group, appending a new
  // record when the player has none yet. Once per map load, before anything is spawned.
  void Init(const MapGroupStats& mapGroupStats);

  // Index in upgradeElmentsList, -1 when absent.
  int GetUpgradeElementStatsId(const UpgradeElementStats* upgradeElementStats) const;
  // First zone of kind T, or null.
  template <class T>
  T* GetZone() const {
    for (const auto& zone : zoneBaseStats) {
      if (auto* found = dynamic_cast<T*>(zone.get())) return found;
    }
    return nullptr;
  }
};
