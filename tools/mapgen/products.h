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
};

// Throws std::runtime_error naming the description file and field when it does not add up.
GeneratedEconomy GenerateEconomy(const Json& description, const std::string& file);

}  // namespace mapgen
