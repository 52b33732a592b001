#pragma once
// The saved progress of one product line on one map.

#include <vector>

#include "data/save_json.h"

struct ProductMachineData {
  int productType = -1;            // MachineProductType; the key
  int level = -1;                  // star level; -1 = line locked, 0 = unlocked with no star
  int exp = 1;                     // product level, shown to the player as the line's level
  std::vector<int> machineUnboxs;  // levelUnlock values of machines whose box was opened

  ProductMachineData() = default;
  explicit ProductMachineData(int productType) : productType(productType) {}

  int ProductType() const { return productType; }
  int Level() const { return level; }
  int Exp() const { return exp; }
  // Both setters mark the player data changed for the autosave.
  void SetLevel(int value);
  void SetExp(int value);
  bool IsUnbox(int levelUnlock) const;
  void AddUnbox(int levelUnlock) { machineUnboxs.push_back(levelUnlock); }

  bool operator==(const ProductMachineData&) const = default;
};

void to_json(SaveJsonValue& j, const ProductMachineData& v);
void from_json(const SaveJsonValue& j, ProductMachineData& v);
