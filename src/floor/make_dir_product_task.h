#pragma once
// Cooking and serving directly: the waiter walks to the machine, cooks for the line's cooking
// time, carries the product to the guest and hands it over; the unit is paid at once.

#include <memory>

#include "floor/task_base.h"

class CustomGuest;
class OrderPos;

class MakeDirProductTask : public TaskBase {
 public:
  MakeDirProductTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order)
      : machine(machine), productOrderInfor(std::move(order)) {}

  ProductMachine* const machine;
  const std::shared_ptr<ProductOrderInfor> productOrderInfor;

  ProductMachine* Machine() const { return machine; }

  void DoTask(CustomBase* custombase) override;
};

// The hand-over at the guest's position shared by the serving tasks: one unit received (the
// order completes on the last), the carrier is free, the sale is paid at `seller`'s rate and
// PRODUCT_SELL is raised. `walkHome` sends the carrier home first (pass-table service).
void HandOverProduct(CustomStaffBase* carrier, const CustomStaffBase* seller,
                     ProductOrderInfor& order, const ProductMachine* machine, bool walkHome);
