#pragma once
// Serving from the pass: a waiter picks the product up at the pass table and hands it to the
// guest; the sale is paid at the rate of the chef who cooked it, not the waiter's.

#include <memory>

#include "floor/task_base.h"

class CustomStaffBase;
class OrderPos;
class OrderTablePos;
class ProductMachine;
class ProductOrderInfor;

class TakeCompleteProductTask : public TaskBase {
 public:
  TakeCompleteProductTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                          OrderTablePos* orderTablePos, CustomStaffBase* ownerMakeProduct)
      : ownerMakeProduct(ownerMakeProduct),
        machine(machine),
        orderTablePos(orderTablePos),
        productOrderInfor(std::move(order)) {}

  CustomStaffBase* const ownerMakeProduct;  // the chef
  ProductMachine* const machine;
  OrderTablePos* const orderTablePos;
  const std::shared_ptr<ProductOrderInfor> productOrderInfor;

  CustomStaffBase* OwnerMakeProduct() const { return ownerMakeProduct; }
  ProductMachine* Machine() const { return machine; }
  OrderTablePos* GetOrderTablePos() const { return orderTablePos; }

  void DoTask(CustomBase* custombase) override;
};
