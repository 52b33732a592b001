#pragma once
// One product cooked by a belt cook at its own machine; the product then waits in the cook's
// hand until the manager finds it an empty slot.

#include "floor/task_base.h"

class CustomStaffConveyor;
struct ProductConveyor;

class MakeConveyorTask : public TaskBase {
 public:
  MakeConveyorTask(ProductConveyor* productConveyor, CustomStaffConveyor* staffConveyor)
      : productConveyor(productConveyor), staffConveyor(staffConveyor) {}

  ProductConveyor* const productConveyor;
  CustomStaffConveyor* const staffConveyor;

  void DoTask(CustomBase* custombase) override;
  CustomBase* OwnCustom() const override;
};
