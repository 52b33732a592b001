/*
 * Hooks placement to the game events and computes the world position of a floor component.
 */
#include "grid/grid_collider_base.h"

#include "grid/grid.h"
#include <cmath>
#include "platform/transform.h"

void GridColliderBase::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &GridColliderBase::InitBase);
  RegisterEvent(EventNameType::INIT_DONE, &GridColliderBase::InitDoneBase);
  RegisterEvent(EventNameType::START_GAME, &GridColliderBase::StartBase);
}

void GridColliderBase::SetupDefaultPos() {
  // With cell size 0.5, a defaultPos.x of 3.7 and an offset of 0.1 give 3 * 0.5 + 0.1 = 1.6.
  const platform::Vector2 at =
      PlacedPosition(defaultPos, editDefaultPos, Grid::Instance().CellSize());
  transform()->SetPosition({at.x, at.y, 0.f});
}
