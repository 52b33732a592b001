/*
 * Finds the grid cell of the cashier's standing point through StandingCell.
 */
#include "floor/cashier_pos.h"

#include "floor/order_pos.h"

GridObject* CashierPos::GetRequestPos() const {
  return StandingCell(requestPos);
}
