#include "progression/current_map.h"

#include "production/product_manager.h"

namespace current_map {

MapStats* Stats() {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->mapStats : nullptr;
}

int Index() {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->mapIndex : 0;
}

}  // namespace current_map
