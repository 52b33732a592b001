#pragma once
// Cooking for the pass: the chef cooks, puts the product on a pass table (the first free one,
// else any), becomes free and walks home; a waiter of the direct kitchen then carries it
// (TakeCompleteProductTask).

#include <memory>

#include "floor/task_base.h"

class ProductMachine;
class ProductOrderInfor;
class ZoneMake;

class MakeIndirProductTask : public TaskBase {
 public:
  MakeIndirProductTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                       ZoneMake* zoneMake)
      : zoneMake(zoneMake), machine(machine), productOrderInfor(std::move(order)) {}

  ZoneMake* const zoneMake;
  ProductMachine* const machine;
  const std::shared_ptr<ProductOrderInfor> productOrderInfor;

  ZoneMake* GetZoneMake() const { return zoneMake; }
  ProductMachine* Machine() const { return machine; }

  void DoTask(CustomBase* custombase) override;
};
