#pragma once
// Writes the products (assets/products/LV{m}_M{k}.json) and the shared star thresholds from the
// compact economy description in tools/economy/economy.json.

#include <string>
#include <vector>

#include "json_format.h"

namespace mapgen {

struct GeneratedProduct {
  std::string file;  // relative to the source root: "assets/products/LV1_M1.json"
  Json json;
};

struct GeneratedEconomy {
  std::vector<GeneratedProduct> products;
  Json productLevels;  // the catalogue's productLevels list
  // Price of each level-up, by product type and level bought from (index 0 unused).
  std::vector<std::vector<double>> levelPrices;
  Json upgrades;     // the description's "upgrades" (how a map's catalogue is made)
  Json mapLevels;    // the description's "mapLevels" (LV1 ... LV7), for their upgrade overrides
  std::string file;  // the description's file, for errors found later
  Json catalogue;    // game-wide values for assets/map_manager.json, as described
};

// Throws std::runtime_error naming the description file and field when it does not add up.
GeneratedEconomy GenerateEconomy(const Json& description, const std::string& file);

// The map's one-time upgrades (upgradeElmentsList) from what its layout has locked (counter
// seats, tables, waiters, chefs) and the products it sells: each opens one of them or speeds up
// or enriches the floor, priced like a level-up of one of the map's lines at a point of the map's
// progress, so they come on offer between the levels.
// `dishes` is the theme's dish table (ThemeKit::dishes): product upgrades show and name the
// theme's dish ("upgrade_cooldown_ramen"), else the product ("upgrade_cooldown_LV1_M1").
Json GenerateUpgrades(const Json& map, const GeneratedEconomy& economy, const Json& dishes);

// The theme's dish table as the game reads it (assets/dishes/<theme>.json): one entry per product
// type, in type order. Throws naming `file` when a type has no dish or a dish lacks its name or
// art.
Json GenerateDishes(const Json& dishes, const GeneratedEconomy& economy, const std::string& file);

}  // namespace mapgen
