/*
 * Moves a slot along the manager's path by chained tweens and keeps its icon and the line's
 * counters in step with the product it carries. The manager starts the chain once and afterwards
 * only changes the product.
 */
#include "conveyor/conveyor_object.h"

#include "conveyor/conveyor_manager.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "production/product_machine_level.h"

int LineProductType(const ProductMachineLevel& line) {
  return static_cast<int>(line.productStats->productType);
}

void ConveyorObject::Move(int index) {
  ConveyorManager* belt = ConveyorManager::Instance();
  if (!belt) return;
  // Ten slots need 20 path points: from point 19 the next is 0, and a full round takes 20 * 0.15 =
  // 3 game seconds. With a shorter path the slot stays where it is.
  const int points = 2 * belt->maxConveyor;
  const auto& path = belt->DataPos();
  if (points <= 0 || static_cast<int>(path.size()) < points) return;
  int next = index + 1;
  if (next >= points) next = 0;
  currentIndex = next;
  if (step_.valid()) step_.Kill(false);
  step_ = platform::Tween::Move(transform(), path[static_cast<size_t>(next)], STEP_SECONDS)
              .SetLink(gameObject())
              .OnComplete([this, next] { Move(next); });
}

void ConveyorObject::SetProductConveyor(ProductConveyor* product) {
  // Only the product that leaves is counted down; placing one on an empty slot changes no counter
  // here.
  if (productConveyor) {
    --productConveyor->productCount;
    --productConveyor->productOrderCount;
  }
  productConveyor = product;
  UpdateStatsBody();
}

void ConveyorObject::UpdateStatsBody() {
  if (productConveyor && bodySprite && productConveyor->productMachineLevel) {
    bodySprite->SetSprite(productConveyor->productMachineLevel->productStats->productIcon);
  }
  SetStatusBodySprite(productConveyor != nullptr);
}

void ConveyorObject::SetStatusBodySprite(bool isEnable) {
  if (bodySprite) bodySprite->SetEnabled(isEnable);
}

bool ConveyorObject::IsMachineProductType(int productType) const {
  return productConveyor && productConveyor->productMachineLevel &&
         LineProductType(*productConveyor->productMachineLevel) == productType;
}
