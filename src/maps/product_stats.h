#pragma once
// One product: what it is called and looks like, how long it cooks, what it earns and costs
// by level, how many stars it can reach and what opening its line costs. Designer data, one
// file per product (assets/products/<name>.json), read-only during play.

#include <memory>
#include <string>

#include "maps/graph.h"
#include "maps/machine_product_type.h"
#include "platform/resources.h"
#include "values/number.h"

struct ProductStats {
  // Loads assets/<resourceName>.json (e.g. "products/lv1_m1"); ContentError naming the file
  // and field when the product is not usable.
  static std::unique_ptr<ProductStats> Load(const std::string& resourceName);
  static std::unique_ptr<ProductStats> FromJson(const platform::Json& json,
                                                const std::string& file);

  std::string name;  // resource name it was loaded from
  MachineProductType productType = MachineProductType::None;
  std::string productName;        // localised string key
  std::string productIcon;        // sprite
  int productMaxRandomOrder = 1;  // most units of it one guest orders
  int productMaxStar = 0;
  float cooldownMake = 1.f;  // seconds to cook one
  float alphaRandomReward = 1.f;
  float alphaOfflineReward = 1.f;
  Graph upgradeCostGraph;  // price of the next level, by current product level
  Graph productCostGraph;  // revenue of one product before stars and upgrades, by product level
  Number goldNewOpen;      // price to unlock the line; zero is free

  int ProductType() const { return static_cast<int>(productType); }
  int ProductMaxLevel() const { return productMaxStar; }
  // The highest product level: where the revenue curve ends.
  int MaxLevel() const { return productCostGraph.LastSegment().endLevel; }
};
