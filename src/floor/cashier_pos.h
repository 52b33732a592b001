#pragma once
// Where a conveyor cashier stands to take a guest's payment; blocks no cell.

#include "floor/table_info_base.h"

class CashierPos : public TableInfoBase {
 public:
  platform::GameObject* requestPos = nullptr;  // the cashier's standing point

  platform::GameObject* RequestPos() const { return requestPos; }
  GridObject* GetRequestPos() const;
};
