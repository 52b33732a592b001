#pragma once
// Cooking and serving directly: the waiter walks to the machine, cooks for the line's cooking
// time, carries the product to the guest and hands it over; the unit is paid at once.

#include <memory>

#include "floor/task_base.h"

class CustomGuest;
class OrderPos;
class ProductMachine;
class ProductOrderInfor;

class MakeDirProductTask : public TaskBase {
 public:
  MakeDirProductTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order)
      : machine(machine), productOrderInfor(std::move(order)) {}

  ProductMachine* const machine;
  const std::shared_ptr<ProductOrderInfor> productOrderInfor;

  ProductMachine* Machine() const { return machine; }

  void DoTask(CustomBase* custombase) override;
};
