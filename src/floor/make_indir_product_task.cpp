/*
 * Cooks a unit in the back kitchen and passes it on by way of a pass table. The chef's part ends
 * at the table; a new task for the direct kitchen carries on with the same order.
 */
#include "floor/make_indir_product_task.h"

#include "floor/custom_staff_base.h"
#include "floor/order_table_pos.h"
#include "floor/product_hand_over.h"
#include "floor/take_complete_product_task.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"

void MakeIndirProductTask::DoTask(CustomBase* custombase) {
  auto self = shared_from_this();
  CookAtMachine(
      static_cast<CustomStaffBase*>(custombase), machine, [this, self](CustomStaffBase* done) {
        auto* kitchen = dynamic_cast<ZoneMakeIndir*>(done->myZone);
        OrderTablePos* table = kitchen ? kitchen->GetOrderTablePos() : nullptr;
        // Done before the table check, so the machine is freed on both paths.
        machine->SetAvaliable(true);
        if (!table) {
          // A back kitchen without pass tables cannot hand anything on; the unit is lost, but
          // the chef must not be.
          done->HideProduct();
          done->AddSelfToAvailable();
          return;
        }
        // Taken before the walk starts, so another chef who finishes meanwhile sees the table as
        // occupied.
        table->SetAvailible(false);
        done->DOMovePath(table->GetPlaceOrderPos(), [this, self, table](CustomBase* arrived) {
          auto* placer = static_cast<CustomStaffBase*>(arrived);
          placer->HideProduct();
          placer->PlayAnimation(AnimationType::Run_c, true);
          // The chef can take new work from here on, even before reaching home.
          placer->AddSelfToAvailable();
          placer->DOMoveOldPos(nullptr);
          if (zoneMake) {
            // The new task shares ownership of the order, which thus survives the end of this one.
            zoneMake->AddTask(std::make_shared<TakeCompleteProductTask>(machine, productOrderInfor,
                                                                        table, placer));
          }
          table->ShowProductRequest(machine->productMachineLevel);
        });
      });
}
