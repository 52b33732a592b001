/*
 * Runs the taking of an order as nested callbacks: the walk's end starts the wait, and the wait's
 * end creates the order, hands it to the guest and frees the waiter.
 */
#include "floor/order_task.h"
#include "floor/floor_events.h"

#include "floor/custom_guest.h"
#include "floor/custom_staff_base.h"
#include "floor/order_pos.h"
#include "floor/zone_make.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"

void OrderTask::DoTask(CustomBase* custombase) {
  auto* waiter = static_cast<CustomStaffBase*>(custombase);
  // ZoneBase::DoTask has already dropped the task from its queue, so the copies of self in the
  // callbacks keep it alive; they also use `this`, which would dangle without them.
  auto self = shared_from_this();
  waiter->PlayAnimation(AnimationType::Run_c, true);
  waiter->DOMovePath(orderPos->GetRequestOrderPos(), [this, self](CustomBase* custom) {
    auto* w = static_cast<CustomStaffBase*>(custom);
    w->PlayAnimation(AnimationType::Idle_Cook1, true);
    w->ChangeDirection(orderPos->orderPosFace == Face::UP);
    w->PlayWait(ORDER_WAIT, [this, self](CustomStaffBase* staff) {
      ProductManager* registry = ProductManager::Instance();
      // Without a registry no order is made, yet the waiter is still freed and the event raised.
      if (registry) {
        auto order = registry->CreateProductOrderInfor(guest, orderPos);
        guest->ShowRequestProduct(order->productMachineLevel->productStats, order);
      }
      if (auto* zone = dynamic_cast<ZoneMake*>(staff->myZone)) zone->Raiesd_OrderDoneEffect();
      staff->PlayAnimation(AnimationType::Sad, true);
      staff->AddSelfToAvailable();
      staff->ChangeDirection(false);
      RaiseFloorEvent(EventNameType::GUEST_ORDER);
    });
  });
}
