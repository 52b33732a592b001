#pragma once
// A guest of the belt: sits at a seat along it and asks for one product at a time, taking the
// first matching slot that passes; each product eaten adds its price to the bill. After 3 to 5
// products the seat is free, the guest pays the whole bill at the cashier and leaves. Nothing
// is paid until the cashier: a bill left unpaid when the game closes is not saved.

#include "floor/bill.h"
#include "floor/custom_guest.h"

class AudioPlayEventChannel;
class CashierPos;

class CustomGuestConveyor : public CustomGuest {
 public:
  Bill bill;
  AudioPlayEventChannel* coinGetEffect = nullptr;
  bool isPaying = false;  // on the way to the cashier or out

  void OrderSuccess(OrderPos* orderPos, ZoneOrder* zoneOrder) override;
  // Asks for one product of the lines the belt can still take requests for.
  void OrderProduct(OrderPos* orderPos);
  void DoPayTheBill(CashierPos* cashierPos);
  void PayTheBillCompleteCallBack(CashierPos* cashierPos);
  void ResetCustomeGuest(CustomBase* customBase);
};
