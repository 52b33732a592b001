#pragma once
// A finished product on its way to the guest, shared by the serving tasks: the cook step both
// kitchens run at a machine, the hand-over at the guest's position, the sale it pays and the
// end of the order it may complete.

#include <functional>

class CustomStaffBase;
class ProductMachine;
class ProductOrderInfor;

// `cook` walks to `machine`, cooks for the line's cooking time and picks the product up; then
// `cooked` runs with the cook carrying it (the machine is still taken).
void CookAtMachine(CustomStaffBase* cook, ProductMachine* machine,
                   std::function<void(CustomStaffBase*)> cooked);

// The hand-over at the guest's position shared by the serving tasks: one unit received (the
// order completes on the last), the carrier is free, the sale is paid at `seller`'s rate and
// PRODUCT_SELL is raised. `walkHome` sends the carrier home first (pass-table service).
void HandOverProduct(CustomStaffBase* carrier, const CustomStaffBase* seller,
                     ProductOrderInfor& order, const ProductMachine* machine, bool walkHome);

// The last unit of `order` was handed over: the position is free again and the guest walks
// out, then home, then waits for its next dispatch.
void CompleteOrder(ProductOrderInfor& order);

// One unit sold: the line's revenue times `seller`'s revenue factor goes to the map's gold
// (boosters apply), and the table shows the coins and may get a tip.
void SettleSale(const CustomStaffBase* seller, ProductOrderInfor& order,
                const ProductMachine* machine);
