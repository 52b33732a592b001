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

// The product lines of a zone kind that has them (make, indirect make, conveyor), else null.
inline const std::vector<ProductMachineLevelStats>* ProductLinesOf(const ZoneBaseStats* zone) {
  if (auto* make = dynamic_cast<const ZoneMakeStats*>(zone)) return &make->productMachineLevelStats;
  if (auto* indir = dynamic_cast<const ZoneMakeIndirStats*>(zone)) {
    return &indir->productMachineLevelStats;
  }
  if (auto* conveyor = dynamic_cast<const ZoneConveyorStats*>(zone)) {
    return &conveyor->productMachineLevelStats;
  }
  return nullptr;
}
