#pragma once
// The belt's bookkeeping records: per product line how many are in play and how many are asked
// for, a cooked product waiting in a cook's hand for an empty slot, and one open guest request.

class CustomGuestConveyor;
class CustomStaffConveyor;
class OrderPos;
class ProductMachineLevel;
struct GridObject;

// The line's product type as the machines number it.
int LineProductType(const ProductMachineLevel& line);

struct ProductConveyor {
  ProductMachineLevel* productMachineLevel = nullptr;
  int productCount = 0;       // being cooked, held or riding the belt
  int productOrderCount = 0;  // open guest requests
};

struct ProductFindConveyorInfor {
  GridObject* findPos = nullptr;  // the cell under the machine's make-product point
  ProductConveyor* productConveyor = nullptr;
  CustomStaffConveyor* customStaffConveyor = nullptr;
};

struct ProductOrderConveyorInfor {
  ProductMachineLevel* productMachineLevel = nullptr;
  CustomGuestConveyor* guestConveyor = nullptr;
  OrderPos* orderPos = nullptr;
};
