#pragma once
// The belt's kitchen: its cooks (one per machine, each working only its own machine) and the
// cashiers where guests pay their bills. Its tasks name their cook.

#include <vector>

#include "floor/zone_base.h"

class CashierPos;

class ZoneConveyor : public ZoneBase {
 public:
  std::vector<CashierPos*> cashierPos;  // spawn order

  CashierPos* GetCashierPos() const { return cashierPos.empty() ? nullptr : cashierPos.front(); }
};
