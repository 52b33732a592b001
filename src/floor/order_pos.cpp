/*
 * Finds the grid cells where guest and waiter stand at a seat, and chooses whose table info the
 * seat uses.
 */
#include "floor/order_pos.h"

#include "grid/grid.h"
#include "platform/game_object.h"

GridObject* StandingCell(const platform::GameObject* point) {
  if (!point) return nullptr;
  const platform::Vector3 world = point->transform().position();
  GridObject* cell = Grid::Instance().GetGridObjectWorld(world);
  // Stores the exact point in the shared cell; a later call for the same cell overwrites it.
  if (cell) cell->endPos = {world.x, world.y, 0.f};
  return cell;
}

void OrderPos::InitBase() {
  InitInfo();
  baseInfo = this;
}

GridObject* OrderPos::GetOrderPos() const {
  return StandingCell(orderPos);
}

GridObject* OrderPos::GetRequestOrderPos() const {
  return StandingCell(requestOrderPos);
}

void OrderPos::ChangeTableInfo(TableInfoBase* tableInfoBase) {
  // An unmerged seat keeps itself as set in InitBase.
  if (_isInfoMerge) baseInfo = tableInfoBase;
}
