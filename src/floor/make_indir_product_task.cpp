#include "floor/make_indir_product_task.h"

#include "floor/custom_staff_base.h"
#include "floor/order_table_pos.h"
#include "floor/take_complete_product_task.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"

void MakeIndirProductTask::DoTask(CustomBase* custombase) {
  auto* chef = static_cast<CustomStaffBase*>(custombase);
  auto self = shared_from_this();
  chef->PlayAnimation(AnimationType::Run_c, true);
  chef->DOMovePath(machine->GetMakeProductPos(), [this, self](CustomBase* custom) {
    auto* cook = static_cast<CustomStaffBase*>(custom);
    cook->PlayAnimation(AnimationType::Idle_Cook1, true);
    cook->ChangeDirection(false);
    cook->UpdateFace(machine->gameObject()->transform().position());
    machine->PlayAnimationMake();
    cook->PlayWait(
        machine->productMachineLevel->GetCooldownMake(), [this, self](CustomStaffBase* done) {
          auto* kitchen = dynamic_cast<ZoneMakeIndir*>(done->myZone);
          if (kitchen) kitchen->Raiesd_CookDoneEffect();
          machine->StopAnimationMake();
          done->PlayAnimation(AnimationType::Run_CarryFood, true);
          done->ShowProductRequest(machine->productMachineLevel);
          OrderTablePos* table = kitchen ? kitchen->GetOrderTablePos() : nullptr;
          machine->SetAvaliable(true);
          if (!table) {
            // A back kitchen without pass tables cannot hand anything on; the unit is lost, but
            // the chef must not be.
            done->HideProduct();
            done->AddSelfToAvailable();
            return;
          }
          table->SetAvailible(false);
          done->DOMovePath(table->GetPlaceOrderPos(), [this, self, table](CustomBase* arrived) {
            auto* placer = static_cast<CustomStaffBase*>(arrived);
            placer->HideProduct();
            placer->PlayAnimation(AnimationType::Run_c, true);
            placer->AddSelfToAvailable();
            placer->DOMoveOldPos(nullptr);
            if (zoneMake) {
              zoneMake->AddTask(std::make_shared<TakeCompleteProductTask>(
                  machine, productOrderInfor, table, placer));
            }
            table->ShowProductRequest(machine->productMachineLevel);
          });
        });
  });
}
