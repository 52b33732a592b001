/*
 * Holds one product line's progress and moves it to and from JSON under keys that must match in
 * both directions.
 */
#include "data/product_machine_data.h"

#include <algorithm>

#include "data/data_manager.h"

void ProductMachineData::SetLevel(int value) {
  level = value;
  DataManager::MarkDataChange();
}

void ProductMachineData::SetExp(int value) {
  exp = value;
  DataManager::MarkDataChange();
}

bool ProductMachineData::IsUnbox(int levelUnlock) const {
  // A linear search by value, so the order of the list and repeated entries do not affect the
  // answer.
  return std::find(machineUnboxs.begin(), machineUnboxs.end(), levelUnlock) != machineUnboxs.end();
}

void to_json(SaveJsonValue& j, const ProductMachineData& v) {
  j = {{"productType", v.productType},
       {"level", v.level},
       {"exp", v.exp},
       {"machineUnboxs", v.machineUnboxs}};
}

void from_json(const SaveJsonValue& j, ProductMachineData& v) {
  SaveJson::Read(j, "productType", v.productType);
  // A record without this key keeps the -1 it was built with.
  SaveJson::Read(j, "level", v.level);
  SaveJson::Read(j, "exp", v.exp);
  SaveJson::Read(j, "machineUnboxs", v.machineUnboxs);
}
