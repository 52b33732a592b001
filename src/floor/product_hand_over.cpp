/*
 * Carries the steps that serving tasks have in common, from the machine to the paid sale.
 * CookAtMachine ends by calling back with the loaded cook, and the calling task decides where the
 * product goes. HandOverProduct then counts the unit off the order, calls CompleteOrder if it was
 * the last, frees the carrier and lets SettleSale pay. Walks and waits finish in callbacks, so
 * CookAtMachine returns before the cooking is done.
 */
#include "floor/product_hand_over.h"

#include "data/level_data.h"
#include "floor/custom_guest.h"
#include "floor/custom_staff_base.h"
#include "floor/floor_events.h"
#include "floor/order_pos.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "floor/zone_order.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/product_order_infor.h"

void CookAtMachine(CustomStaffBase* cook, ProductMachine* machine,
                   std::function<void(CustomStaffBase*)> cooked) {
  cook->PlayAnimation(AnimationType::Run_c, true);
  cook->DOMovePath(machine->GetMakeProductPos(), [machine, cooked](CustomBase* custom) {
    auto* at = static_cast<CustomStaffBase*>(custom);
    at->PlayAnimation(AnimationType::Idle_Cook1, true);
    at->ChangeDirection(false);
    at->UpdateFace(machine->gameObject()->transform().position());
    machine->PlayAnimationMake();
    // The cooking time is read on arrival, so a change to it during the walk still counts.
    at->PlayWait(machine->productMachineLevel->GetCooldownMake(),
                 [machine, cooked](CustomStaffBase* done) {
                   // The cook may belong to either kind of kitchen; in a zone of another type the
                   // sound is skipped and the product is still passed on.
                   if (auto* kitchen = dynamic_cast<ZoneMake*>(done->myZone)) {
                     kitchen->Raiesd_CookDoneEffect();
                   } else if (auto* back = dynamic_cast<ZoneMakeIndir*>(done->myZone)) {
                     back->Raiesd_CookDoneEffect();
                   }
                   machine->StopAnimationMake();
                   done->PlayAnimation(AnimationType::Run_CarryFood, true);
                   done->ShowProductRequest(machine->productMachineLevel);
                   cooked(done);
                 });
  });
}

// The order is used again by SettleSale after it may have completed, so the caller must keep it
// alive for the whole call.
void HandOverProduct(CustomStaffBase* carrier, const CustomStaffBase* seller,
                     ProductOrderInfor& order, const ProductMachine* machine, bool walkHome) {
  if (order.SubtractGuestProductOrder()) CompleteOrder(order);
  carrier->PlayAnimation(AnimationType::Sad, true);
  carrier->HideProduct();
  if (walkHome) carrier->DOMoveOldPos(nullptr);
  // The carrier counts as free as soon as the walk home has been started, so its zone can give it
  // a new task on the way.
  carrier->AddSelfToAvailable();
  carrier->ChangeDirection(false);
  SettleSale(seller, order, machine);
  RaiseFloorEvent(EventNameType::PRODUCT_SELL);
}

void CompleteOrder(ProductOrderInfor& order) {
  CustomGuest* guest = order.guest;
  auto* zone = guest ? dynamic_cast<ZoneOrder*>(guest->myZone) : nullptr;
  // The position is freed before the guest has walked out, so it can be given to another guest
  // meanwhile.
  if (zone && order.orderPos) zone->AddAvailableOrderPos(order.orderPos);
  if (!guest) return;
  guest->HideRequestProduct();
  guest->PlayAnimation(AnimationType::Run_c, true);
  guest->DOMovePath(guest->GetOutPos(), [](CustomBase* custom) {
    auto* leaving = static_cast<CustomGuest*>(custom);
    // The guest rejoins its zone's free list only after the reset, so its next dispatch starts
    // from there.
    leaving->ResetPos();
    if (leaving->myZone) leaving->myZone->AddCustomAvailable(leaving);
  });
}

void SettleSale(const CustomStaffBase* seller, ProductOrderInfor& order,
                const ProductMachine* machine) {
  ProductMachineLevel* line = machine->productMachineLevel;
  Number amount = line->GetGoldReward();
  // A missing seller counts as factor 1. With a plain revenue of 100 and a factor of 1.2, 120 goes
  // to AddGold.
  amount.MultiplySelf(seller ? seller->RevenueIncreaseRate() : 1.f, true);
  ProductManager* registry = ProductManager::Instance();
  LevelData* levelData = registry ? registry->levelData : nullptr;
  if (!levelData) return;
  Number& added = levelData->AddGold(amount);
  // The table gets the amount AddGold returned, not the one passed in, so the text shows what the
  // player received. For a merged seat baseInfo is the group's table.
  if (order.orderPos && order.orderPos->baseInfo) {
    order.orderPos->baseInfo->RequestProductComplete(line, added);
  }
}
