#include "progression/current_map.h"

#include "data/level_data.h"
#include "maps/map_load_manager.h"
#include "maps/map_stats.h"
#include "production/product_manager.h"

namespace current_map {

// The product registry's binding first (the one the floor and the HUD read); the load driver's
// map while no registry has been bound.
MapStats* Stats() {
  ProductManager* registry = ProductManager::Instance();
  if (registry && registry->mapStats) return registry->mapStats;
  MapLoadManager* load = MapLoadManager::Instance();
  return load ? load->MapStats() : nullptr;
}

int Index() {
  ProductManager* registry = ProductManager::Instance();
  if (registry && registry->mapStats) return registry->mapIndex;
  const MapStats* map = Stats();
  return map && map->levelData ? map->levelData->levelId : 0;
}

}  // namespace current_map
