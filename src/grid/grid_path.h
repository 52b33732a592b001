#pragma once
// Blocking and A* path finding on the floor grid, eight-way, corners may be cut.
//
// The answers are those of the plain search the game was tuned with (linear scans of an open
// list, lowest fCost first, ties to the cell that entered the list first); only the machinery
// is faster:
//  - the open list is a binary heap ordered by (fCost, order of entry). A cell whose cost
//    improves keeps its entry order, just as it keeps its place in a plain list, so the heap
//    pops exactly the cell the scan would pick;
//  - the per-cell scratch lives in reusable buffers stamped with a search number, so a search
//    neither clears the whole area nor allocates once the buffers have grown.
// bench/reference_path_finder.h keeps the plain search; tests/floor checks both agree.
//
// One search at a time (the scratch is shared); main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "grid/grid.h"
#include "platform/component.h"
#include "platform/math.h"

class GridPath : public platform::Component {
 public:
  static constexpr int MOVE_STRAIGHT_COST = 10;
  static constexpr int MOVE_DIAGONAL_COST = 14;

  // The component of the play scene, set when it is created; null before and after.
  static GridPath* Instance() { return instance; }

  // The area searched and cleared, in cells: 0 <= x < girdSize.x, 0 <= y < girdSize.y.
  // Fixed for the life of the scene; must not exceed the grid.
  platform::Vector2 girdSize;

  platform::Vector2 GridSize() const { return girdSize; }
  // The grid searched; Grid::Instance() unless set (tests and benchmarks bring their own).
  Grid& GetGrid();
  void SetGrid(Grid* grid) { grid_ = grid; }

  void Awake() override;
  void OnDestroy() override;

  // Unblocks every cell of the searched area.
  void ResetCollider();
  // Blocks the cell (trunc(pos.x), trunc(pos.y)); a point outside the grid blocks nothing.
  void AddCollider(platform::Vector2 pos);

  // Cells from `current` to `find`, both included; none when either is null or `find` cannot
  // be reached (a blocked `find` is never reached unless it is `current`).
  std::optional<std::vector<GridObject*>> FindPathGrid(GridObject* current, GridObject* find);
  // Same search into a caller's list, so a walker can reuse its storage; false for none.
  bool FindPathGrid(GridObject* current, GridObject* find, std::vector<GridObject*>& path);

  // 14 per diagonal step, 10 per straight one: the step cost and the estimate to the goal.
  static int CalculateDistanceCost(const GridObject& a, const GridObject& b);
  // Neighbours inside the grid in search order: (x-1, y), (x-1, y-1), (x-1, y+1), (x+1, y),
  // (x+1, y-1), (x+1, y+1), (x, y-1), (x, y+1). Returns how many were written.
  int GetNearGirdObject(const GridObject& currentPos, std::array<GridObject*, 8>& out);

 private:
  static constexpr int32_t kClosed = -1;
  static constexpr int32_t kUnseen = -2;

  // Scratch of one cell for the search numbered `stamp`; stale stamps mean "unreached".
  struct NodeState {
    uint32_t stamp = 0;
    int32_t gCost = 0;
    int32_t cameFrom = -1;
    int32_t heapIndex = kUnseen;  // position in openHeap_, or kClosed / kUnseen
  };
  struct OpenEntry {
    int32_t fCost;
    uint32_t order;  // order of entry into the open list
    int32_t cell;
  };

  bool Search(int start, int goal);
  NodeState& Node(int cell);
  bool Before(const OpenEntry& a, const OpenEntry& b) const {
    return a.fCost < b.fCost || (a.fCost == b.fCost && a.order < b.order);
  }
  void Place(size_t slot, const OpenEntry& entry);
  void SiftUp(size_t slot);
  void SiftDown(size_t slot);
  void PushOpen(int cell, int fCost);
  int PopOpen();

  static inline GridPath* instance = nullptr;

  Grid* grid_ = nullptr;
  std::vector<NodeState> nodes_;
  std::vector<OpenEntry> openHeap_;
  uint32_t stamp_ = 0;
  uint32_t nextOrder_ = 0;
};
