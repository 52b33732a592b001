/*
 * Carries out one cooking job: the cook makes the product, shows it in hand and queues it with the
 * belt.
 */
#include "conveyor/make_conveyor_task.h"

#include <memory>

#include "conveyor/conveyor_manager.h"
#include "conveyor/custom_staff_conveyor.h"
#include "production/product_machine.h"

CustomBase* MakeConveyorTask::OwnCustom() const {
  return staffConveyor;
}

void MakeConveyorTask::DoTask(CustomBase*) {
  // Counted before cooking starts, because productCount includes products still being made.
  if (productConveyor) ++productConveyor->productCount;
  // The callback's copy of self keeps the task alive until cooking ends, since it reads members
  // through this.
  auto self = shared_from_this();
  staffConveyor->MakeProduct([this, self] {
    staffConveyor->ShowProductRequest();
    ConveyorManager* belt = ConveyorManager::Instance();
    ProductMachine* machine = staffConveyor->myMachine;
    if (!belt || !machine) return;
    belt->AddProductFindConveyorInfor(
        {machine->GetMakeProductPos(), productConveyor, staffConveyor});
  });
}
