/*
 * Edits the loaded save so that play begins on a chosen level id. StartOnMap looks the map up
 * under the saved theme order first and changes the save only after that has worked, so a refused
 * start leaves the current map as it was. MarkDataChange comes last, once the edits are complete.
 */
#include "app/start_on_map.h"

#include <algorithm>

#include "data/data_manager.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "maps/theme_order.h"
#include "platform/resources.h"

std::string StartOnMap(int levelId, bool fullLines) {
  LocalDataCustom& data = DataManager::Instance().LocalData();
  const ThemeOrder order = ThemeOrderOf(data.mapGroupThemeData);
  const MapStats* map = nullptr;
  int tutorialStages = 0;
  // A catalogue that does not load throws here, and the caller gets the message as the returned
  // error.
  try {
    MapManager& catalogue = MapManager::Instance();
    if (!catalogue.HasMap(levelId, order)) {
      return "--map " + std::to_string(levelId) +
             ": no map with that level id in the saved theme order (the catalogue has " +
             std::to_string(catalogue.mapGroupStats.size()) + " groups of up to 7)";
    }
    const LevelConfigStats& config = catalogue.GetLevelConfigStats(levelId, order);
    map = config.mapStats;
    tutorialStages = static_cast<int>(config.tutorialStats.size());
  } catch (const platform::ContentError& e) {
    return e.what();
  }
  data.mapCurrentId = levelId;
  data.mapGroupThemeData.isSelectTheme = true;
  LevelData& level = data.GetLevelData(levelId);
  // A built-out map is past its tutorial: the stages would point at lines long bought.
  if (fullLines) level.tutorialStage = std::max(level.tutorialStage, tutorialStages);
  if (fullLines && map) {
    for (const auto& zone : map->zoneBaseStats) {
      const auto* lines = ProductLinesOf(zone.get());
      if (!lines) continue;
      for (const ProductMachineLevelStats& line : *lines) {
        if (!line.productStats) continue;
        ProductMachineData& record = level.GetProductMachineData(line.productStats->ProductType());
        // Lifts an unopened line from -1 to 0, while a line already at 2 stays at 2.
        record.level = std::max(record.level, 0);
        record.exp = line.productStats->MaxLevel();
        // Its open machines stand unpacked, so the map is seen as it is played.
        for (const ProductMachineStats& machine : line.productMachineStats) {
          // Machines above the line's level stay packed, and the IsUnbox test keeps a machine from
          // being recorded twice.
          if (machine.levelUnlock <= record.level && !record.IsUnbox(machine.levelUnlock)) {
            record.AddUnbox(machine.levelUnlock);
          }
        }
      }
    }
  }
  DataManager::MarkDataChange();
  return {};
}
