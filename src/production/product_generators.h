#pragma once
// What the map load spawns for production, one call per generator step: a product line of a
// zone with its machines. The load driver decides the order and the frame spacing; these only
// build, place, register and block cells.

#include <vector>

#include "maps/map_spawners.h"
#include "maps/product_machine_stats.h"

class GridPath;
class IMakeTaskZone;
class ProductMachine;
class ProductMachineLevel;
class ProductManager;

struct ProductSpawnContext {
  ProductManager* productManager = nullptr;  // parent of the spawned objects and their registry
  GridPath* gridPath = nullptr;              // cells to block; none leaves the floor as it is
  std::vector<ProductMachineTemp>* machineTemps = nullptr;  // appended when given
};

// The line from `stats` for the zone being loaded, then each of its machines in list order.
ProductMachineLevel* GenerateProductMachineLevel(const ProductMachineLevelStats& stats,
                                                 IMakeTaskZone* zone,
                                                 const ProductSpawnContext& context);
ProductMachine* GenerateProductMachine(const ProductMachineStats& stats, ProductMachineLevel& line,
                                       const ProductSpawnContext& context);
