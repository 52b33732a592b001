#include "grid/grid_collider_base.h"

#include <cmath>

#include "grid/grid.h"
#include "platform/transform.h"

void GridColliderBase::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &GridColliderBase::InitBase);
  RegisterEvent(EventNameType::INIT_DONE, &GridColliderBase::InitDoneBase);
  RegisterEvent(EventNameType::START_GAME, &GridColliderBase::StartBase);
}

void GridColliderBase::SetupDefaultPos() {
  const float cellSize = Grid::Instance().CellSize();
  transform()->SetPosition({std::trunc(defaultPos.x) * cellSize + editDefaultPos.x,
                            std::trunc(defaultPos.y) * cellSize + editDefaultPos.y, 0.f});
}
