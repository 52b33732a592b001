/*
 * Brings a product from the pass table to the guest in two walks, the second started by the end of
 * the first. Both callbacks hold self, which keeps the task and its order alive until
 * HandOverProduct has returned.
 */
#include "floor/take_complete_product_task.h"

#include "floor/custom_staff_base.h"
#include "floor/order_pos.h"
#include "floor/order_table_pos.h"
#include "floor/product_hand_over.h"
#include "production/product_machine.h"
#include "production/product_order_infor.h"

void TakeCompleteProductTask::DoTask(CustomBase* custombase) {
  auto* waiter = static_cast<CustomStaffBase*>(custombase);
  auto self = shared_from_this();
  waiter->PlayAnimation(AnimationType::Run_c, true);
  waiter->DOMovePath(orderTablePos->GetRequestOrderPos(), [this, self](CustomBase* custom) {
    auto* carrier = static_cast<CustomStaffBase*>(custom);
    // The table is freed at pick-up, before the walk to the guest, so a chef can put the next
    // product there meanwhile.
    orderTablePos->SetAvailible(true);
    orderTablePos->HideProductRequest();
    carrier->ShowProductRequest(machine->productMachineLevel);
    carrier->PlayAnimation(AnimationType::Run_CarryFood, true);
    carrier->DOMovePath(productOrderInfor->orderPos->GetRequestOrderPos(),
                        [this, self](CustomBase* arrived) {
                          HandOverProduct(static_cast<CustomStaffBase*>(arrived), ownerMakeProduct,
                                          *productOrderInfor, machine, true);
                        });
  });
}
