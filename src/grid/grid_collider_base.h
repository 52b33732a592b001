#pragma once
// Base of the components placed on floor cells (product lines, machines, order positions,
// tables, cashiers): a cell plus a fine offset in world units. Placed when spawned and again at
// START_GAME, after every spawn has settled.

#include "core/game_event_base.h"
#include "platform/math.h"

class GridColliderBase : public GameEventBase {
 public:
  // Cell coordinates as configured; truncated toward zero when used.
  platform::Vector2 defaultPos;
  // World offset added after the cell position.
  platform::Vector2 editDefaultPos;

  platform::Vector2 DefaultPos() const { return defaultPos; }
  void SetDefaultPos(platform::Vector2 pos) { defaultPos = pos; }
  platform::Vector2 EditDefaultPos() const { return editDefaultPos; }
  void SetEditDefaultPos(platform::Vector2 pos) { editDefaultPos = pos; }

  void OnRegisterEvent() override;
  virtual void InitBase() {}
  virtual void InitDoneBase() {}
  virtual void StartBase() { SetupDefaultPos(); }

  // World position = (trunc(defaultPos) * cellSize + editDefaultPos, 0), with the floor's
  // cell size.
  void SetupDefaultPos();

 protected:
  GridColliderBase() = default;
};
