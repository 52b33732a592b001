#pragma once
// Taking an order: the waiter walks to the staff point of the guest's position, waits 0.5 s,
// the registry decides what and how many, the guest shows its bubble, the waiter is free again
// where it stands and GUEST_ORDER is raised.

#include "floor/task_base.h"

class CustomGuest;
class OrderPos;

class OrderTask : public TaskBase {
 public:
  static constexpr float ORDER_WAIT = 0.5f;

  OrderTask(CustomGuest* guest, OrderPos* orderPos) : guest(guest), orderPos(orderPos) {}

  CustomGuest* const guest;
  OrderPos* const orderPos;

  CustomGuest* Guest() const { return guest; }
  OrderPos* GetOrderPos() const { return orderPos; }

  bool IsOrderTask() const override { return true; }
  void DoTask(CustomBase* custombase) override;
};
