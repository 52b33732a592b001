#include "floor/task_base.h"

#include "data/level_data.h"
#include "floor/custom_guest.h"
#include "floor/custom_staff_base.h"
#include "floor/order_pos.h"
#include "floor/zone_order.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/product_order_infor.h"

void TaskBase::CompleteOrder(ProductOrderInfor& order) {
  CustomGuest* guest = order.guest;
  auto* zone = guest ? dynamic_cast<ZoneOrder*>(guest->myZone) : nullptr;
  if (zone && order.orderPos) zone->AddAvailableOrderPos(order.orderPos);
  if (!guest) return;
  guest->HideRequestProduct();
  guest->PlayAnimation(AnimationType::Run_c, true);
  guest->DOMovePath(guest->GetOutPos(), [](CustomBase* custom) {
    auto* leaving = static_cast<CustomGuest*>(custom);
    leaving->ResetPos();
    if (leaving->myZone) leaving->myZone->AddCustomAvailable(leaving);
  });
}

void TaskBase::SettleSale(const CustomStaffBase* seller, ProductOrderInfor& order,
                          const ProductMachine* machine) {
  ProductMachineLevel* line = machine->productMachineLevel;
  Number amount = line->GetGoldReward();
  amount.MultiplySelf(seller ? seller->RevenueIncreaseRate() : 1.f, true);
  ProductManager* registry = ProductManager::Instance();
  LevelData* levelData = registry ? registry->levelData : nullptr;
  if (!levelData) return;
  Number& added = levelData->AddGold(amount);
  if (order.orderPos && order.orderPos->baseInfo) {
    order.orderPos->baseInfo->RequestProductComplete(line, added);
  }
}
