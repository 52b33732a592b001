#pragma once
// Configured zones of a map, in the order the load walks them. Each kind spawns into the
// play scene's zone of the same kind.

#include <memory>
#include <string>
#include <vector>

#include "maps/custom_stats.h"
#include "maps/position_stats.h"
#include "maps/product_machine_stats.h"

struct ZoneBaseStats {
  virtual ~ZoneBaseStats() = default;
  std::string name;
  std::vector<std::unique_ptr<CustomBaseStats>> customBaseStats;
};

struct ZoneOrderStats : ZoneBaseStats {
  std::vector<OrderPosStats> orderPosStats;
  std::vector<OrderPosGroupStats> orderPosGroupStats;
};

// Cooks hand the product over themselves.
struct ZoneMakeStats : ZoneBaseStats {
  std::vector<ProductMachineLevelStats> productMachineLevelStats;
};

// Cooks put the product on a pass table for a waiter.
struct ZoneMakeIndirStats : ZoneBaseStats {
  std::vector<OrderTablePosStats> orderTablePosStats;
  std::vector<ProductMachineLevelStats> productMachineLevelStats;
};

struct ZoneConveyorStats : ZoneBaseStats {
  std::vector<CashierPosStats> cashierPosStats;
  std::vector<ProductMachineLevelStats> productMachineLevelStats;
};
