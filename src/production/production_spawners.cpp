#include "production/production_spawners.h"

#include "data/level_data.h"
#include "maps/map_load_manager.h"
#include "maps/map_spawners.h"
#include "platform/log.h"
#include "production/product_generators.h"
#include "production/product_manager.h"

void InstallProductionKinds(MapSpawners& spawners) {
  spawners.bindMap = [](MapLoadManager& driver) {
    if (driver.productManager && driver.MapStats() && driver.MapStats()->levelData) {
      driver.productManager->BindMap(driver.MapStats(), driver.MapStats()->levelData->levelId);
    }
  };
  spawners.productMachineLevel = [](const SpawnContext& c, const ProductMachineLevelStats& stats) {
    MapLoadManager& driver = c.driver;
    if (!driver.productManager) {
      // A scene without a registry (the play scene before its floor is built) keeps the
      // line's place in the schedule only.
      platform::Log::Debug("MapLoadManager: no product registry in the scene for " + stats.name);
      return;
    }
    ProductSpawnContext context{driver.productManager, driver.gridPath, &driver.machineTemps};
    IMakeTaskZone* zone =
        driver.spawners.makeTaskZone ? driver.spawners.makeTaskZone(driver, c.zone) : nullptr;
    GenerateProductMachineLevel(stats, zone, context);
  };
}
