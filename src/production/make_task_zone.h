#pragma once
// What the product registry needs of the zone whose staff work a line's machines: whether a
// character is free, and a place to queue the cooking of one unit. The floor's zones implement
// it: a direct-make zone queues a MakeDirProductTask (machine, order), an indirect-make zone a
// MakeIndirProductTask (machine, order, zoneMake), and the other kinds queue nothing.

#include <memory>

class ProductMachine;
class ProductOrderInfor;

class IMakeTaskZone {
 public:
  virtual ~IMakeTaskZone() = default;

  // GetCustomAvailable is not none. The character is not reserved: tasks wait in the queue.
  virtual bool HasCustomAvailable() const = 0;
  // `zoneMake` is the zone whose waiters carry products from pass tables to guests.
  virtual void AddMakeTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                           IMakeTaskZone* zoneMake) = 0;
};
