#include "floor/make_dir_product_task.h"
#include "floor/floor_events.h"

#include "floor/custom_staff_base.h"
#include "floor/order_pos.h"
#include "floor/zone_make.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_order_infor.h"

void HandOverProduct(CustomStaffBase* carrier, const CustomStaffBase* seller,
                     ProductOrderInfor& order, const ProductMachine* machine, bool walkHome) {
  if (order.SubtractGuestProductOrder()) TaskBase::CompleteOrder(order);
  carrier->PlayAnimation(AnimationType::Sad, true);
  carrier->HideProduct();
  if (walkHome) carrier->DOMoveOldPos(nullptr);
  carrier->AddSelfToAvailable();
  carrier->ChangeDirection(false);
  TaskBase::SettleSale(seller, order, machine);
  RaiseFloorEvent(EventNameType::PRODUCT_SELL);
}

void MakeDirProductTask::DoTask(CustomBase* custombase) {
  auto* staff = static_cast<CustomStaffBase*>(custombase);
  auto self = shared_from_this();
  staff->PlayAnimation(AnimationType::Run_c, true);
  staff->DOMovePath(machine->GetMakeProductPos(), [this, self](CustomBase* custom) {
    auto* cook = static_cast<CustomStaffBase*>(custom);
    cook->PlayAnimation(AnimationType::Idle_Cook1, true);
    cook->ChangeDirection(false);
    cook->UpdateFace(machine->gameObject()->transform().position());
    machine->PlayAnimationMake();
    cook->PlayWait(
        machine->productMachineLevel->GetCooldownMake(), [this, self](CustomStaffBase* done) {
          if (auto* zone = dynamic_cast<ZoneMake*>(done->myZone)) {
            zone->Raiesd_CookDoneEffect();
          }
          machine->StopAnimationMake();
          done->PlayAnimation(AnimationType::Run_CarryFood, true);
          done->ShowProductRequest(machine->productMachineLevel);
          machine->SetAvaliable(true);
          done->DOMovePath(productOrderInfor->orderPos->GetRequestOrderPos(),
                           [this, self](CustomBase* arrived) {
                             auto* carrier = static_cast<CustomStaffBase*>(arrived);
                             HandOverProduct(carrier, carrier, *productOrderInfor, machine, false);
                           });
        });
  });
}
