#pragma once
// One guest order on its way through the kitchen: which line, for whom, where the guest waits,
// how many units still wait for a machine and how many the guest has still to receive.
// Shared: the registry drops it once every unit is at a machine, the make tasks keep it until
// the guest has everything.

#include <functional>

class CustomGuest;  // floor: the guest who ordered
class OrderPos;     // floor: where the guest waits
class ProductMachineLevel;

class ProductOrderInfor {
 public:
  ProductOrderInfor(ProductMachineLevel* productMachineLevel, CustomGuest* guest,
                    OrderPos* orderPos, int number)
      : productMachineLevel(productMachineLevel),
        guest(guest),
        orderPos(orderPos),
        number(number),
        numberReceived(number) {}

  ProductMachineLevel* productMachineLevel;
  CustomGuest* guest;
  OrderPos* orderPos;
  int number;          // units not yet given to a machine
  int numberReceived;  // units the guest has not yet received
  // The guest's request bubble refresh (its UpdateRequestProduct), set by whoever shows the
  // bubble; run after each unit handed over.
  std::function<void()> updateRequestProduct;

  int Number() const { return number; }
  void SetNumber(int value) { number = value; }
  int NumberReceived() const { return numberReceived; }

  // One unit handed over; true when it was the last.
  bool SubtractGuestProductOrder() {
    --numberReceived;
    if (updateRequestProduct) updateRequestProduct();
    return numberReceived == 0;
  }
};
