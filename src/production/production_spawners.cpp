#include "production/production_spawners.h"

#include "maps/map_load_manager.h"
#include "maps/map_spawners.h"
#include "platform/log.h"
#include "production/product_generators.h"
#include "production/product_manager.h"

void InstallProductionKinds(MapSpawners& spawners) {
  spawners.productMachineLevel = [](const SpawnContext& c, const ProductMachineLevelStats& stats) {
    MapLoadManager& driver = c.driver;
    if (!driver.productManager) {
      // A scene without a registry (the play scene before its floor is built) keeps the
      // line's place in the schedule only.
      platform::Log::Debug("MapLoadManager: no product registry in the scene for " + stats.name);
      return;
    }
    // Lines read and write their saved progress through the registry.
    if (driver.MapStats()) driver.productManager->levelData = driver.MapStats()->levelData;
    ProductSpawnContext context{driver.productManager, driver.gridPath, &driver.machineTemps};
    // The zones' task queues come with the floor; until then lines have no zone.
    GenerateProductMachineLevel(stats, nullptr, context);
  };
}
