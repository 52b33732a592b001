/*
 * Runs one unit from machine to guest as a chain of callbacks: cook, walk to the guest, hand over.
 */
#include "floor/make_dir_product_task.h"

#include "floor/custom_staff_base.h"
#include "floor/order_pos.h"
#include "floor/product_hand_over.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_order_infor.h"

void MakeDirProductTask::DoTask(CustomBase* custombase) {
  // Each callback holds this pointer, so the task outlives DoTask until the product is delivered.
  // The task must therefore be owned by a shared_ptr.
  auto self = shared_from_this();
  CookAtMachine(
      static_cast<CustomStaffBase*>(custombase), machine, [this, self](CustomStaffBase* done) {
        // Freed before the walk, so the machine need not wait for the delivery.
        machine->SetAvaliable(true);
        done->DOMovePath(productOrderInfor->orderPos->GetRequestOrderPos(),
                         [this, self](CustomBase* arrived) {
                           auto* carrier = static_cast<CustomStaffBase*>(arrived);
                           HandOverProduct(carrier, carrier, *productOrderInfor, machine, false);
                         });
      });
}
