/*
 * Takes a belt guest from its seat to the exit. OrderSuccess either requests a product through
 * OrderProduct or, when no line can take a request, returns the seat and sends the guest out.
 * DoPayTheBill walks to the cashier, PayTheBillCompleteCallBack turns the bill into gold and walks
 * out, and both exits end in ResetCustomeGuest, which offers the guest to its zone again.
 */
#include "conveyor/custom_guest_conveyor.h"

#include <vector>

#include "conveyor/conveyor_manager.h"
#include "core/audio_play_event_channel.h"
#include "data/level_data.h"
#include "floor/cashier_pos.h"
#include "floor/zone_base.h"
#include "floor/zone_order.h"
#include "maps/product_stats.h"
#include "platform/random.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"

void CustomGuestConveyor::OrderSuccess(OrderPos* orderPos, ZoneOrder* zoneOrder) {
  bill.Order();
  ConveyorManager* belt = ConveyorManager::Instance();
  ProductManager* registry = ProductManager::Instance();
  if (belt && registry && !belt->GetProductMachineLevelAvailableInConveyor(*registry).empty()) {
    return OrderProduct(orderPos);
  }
  // Nothing on this floor comes by belt: the seat goes back and the guest leaves unserved.
  if (zoneOrder) zoneOrder->AddAvailableOrderPos(orderPos);
  PlayAnimation(AnimationType::Run_c, true);
  DOMovePath(GetOutPos(), [](CustomBase* custom) {
    static_cast<CustomGuestConveyor*>(custom)->ResetCustomeGuest(custom);
  });
}

void CustomGuestConveyor::OrderProduct(OrderPos* orderPos) {
  ConveyorManager* belt = ConveyorManager::Instance();
  ProductManager* registry = ProductManager::Instance();
  if (!belt || !registry) return;
  const std::vector<ProductMachineLevel*> lines =
      belt->GetProductMachineLevelAvailableInConveyor(*registry);
  if (lines.empty()) return;
  // The list is not empty at this point, so there is an index to draw: with 3 lines it must be 0,
  // 1 or 2.
  ProductMachineLevel* line =
      lines[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(lines.size())))];
  // The line's count of open requests rises together with the request handed to the belt below;
  // the two must stay in step.
  if (ProductConveyor* product = belt->GetProductConveyor(LineProductType(*line))) {
    ++product->productOrderCount;
  }
  belt->AddProductOrderConveyorInfor({line, this, orderPos});
  ShowRequestProduct(line->productStats, nullptr);
}

void CustomGuestConveyor::DoPayTheBill(CashierPos* cashierPos) {
  isPaying = true;
  // Without a cashier the guest pays where it stands: the gold is still added, only the walk and
  // the cashier's coin effect drop out.
  if (!cashierPos) return PayTheBillCompleteCallBack(nullptr);
  DOMovePath(cashierPos->GetRequestPos(), [cashierPos](CustomBase* custom) {
    static_cast<CustomGuestConveyor*>(custom)->PayTheBillCompleteCallBack(cashierPos);
  });
}

void CustomGuestConveyor::PayTheBillCompleteCallBack(CashierPos* cashierPos) {
  ProductManager* registry = ProductManager::Instance();
  LevelData* levelData = registry ? registry->levelData : nullptr;
  if (levelData) {
    Number amount = bill.GoldToPlay();
    Number& paid = levelData->AddGold(amount);
    if (cashierPos) cashierPos->PlayEffectCoin(paid);
  }
  if (coinGetEffect) coinGetEffect->RaiseEvent();
  PlayAnimation(AnimationType::Run_c, true);
  DOMovePath(GetOutPos(), [](CustomBase* custom) {
    static_cast<CustomGuestConveyor*>(custom)->ResetCustomeGuest(custom);
  });
}

// The state and position are reset first, so the guest is ready before the zone lists it as
// available.
void CustomGuestConveyor::ResetCustomeGuest(CustomBase*) {
  isPaying = false;
  ResetPos();
  if (myZone) myZone->AddCustomAvailable(this);
}
