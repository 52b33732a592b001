/*
 * Keeps the blocked flags of the floor and finds the cheapest eight-way route between two cells.
 * FindPathGrid turns the cells into indices, Search spreads out from the start until the goal is
 * popped, and the cameFrom links it leaves behind are walked back into a list. ResetCollider has
 * to run before AddCollider, since it wipes the marks. The heap and the scratch refer to each
 * other: Place keeps heapIndex equal to an entry's slot, so entries are moved through it.
 */
#include "grid/grid_path.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/application.h"

namespace {

// The neighbour order decides which of several equal paths is taken; keep it.
struct Step {
  int dx, dy;
};
constexpr std::array<Step, 8> kSteps = {
    Step{-1, 0}, Step{-1, -1}, Step{-1, 1}, Step{1, 0},
    Step{1, -1}, Step{1, 1},   Step{0, -1}, Step{0, 1},
};

// Cells with coordinate below the searched extent; a fractional size counts its partial cell.
int SearchedExtent(float size, int gridExtent) {
  // Written this way, the test also turns NaN into 0. On a grid of 10, a size of 7.2 gives 8 and a
  // size of 12 is cut to 10, before the cast can see a value too large for int.
  if (!(size > 0.f)) return 0;
  const float cells = std::ceil(size);
  return cells >= static_cast<float>(gridExtent) ? gridExtent : static_cast<int>(cells);
}

}  // namespace

Grid& GridPath::GetGrid() {
  return grid_ ? *grid_ : Grid::Instance();
}

void GridPath::Awake() {
  instance = this;
  platform::Application::SetTargetFrameRate(60);
}

void GridPath::OnDestroy() {
  // Only the registered component clears the pointer, so a later one that has already taken over
  // keeps its place.
  if (instance == this) instance = nullptr;
}

void GridPath::ResetCollider() {
  Grid& grid = GetGrid();
  const int w = SearchedExtent(girdSize.x, grid.Width());
  const int h = SearchedExtent(girdSize.y, grid.Height());
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) grid.Cell(grid.CellIndex(x, y)).IsCollider = false;
  }
}

void GridPath::AddCollider(platform::Vector2 pos) {
  const CellCoords at = CellOf(pos);
  if (GridObject* cell = GetGrid().GetGridObjectXY(at.x, at.y)) cell->IsCollider = true;
}

// Diagonal steps cover the shorter axis and straight steps the rest: (0, 0) to (5, 2) costs 2 * 14
// + 3 * 10 = 58. Blocked cells are ignored, so the estimate never exceeds the real cost.
int GridPath::CalculateDistanceCost(const GridObject& a, const GridObject& b) {
  const int dx = std::abs(a.x - b.x);
  const int dy = std::abs(a.y - b.y);
  return MOVE_DIAGONAL_COST * std::min(dx, dy) + MOVE_STRAIGHT_COST * std::abs(dx - dy);
}

int GridPath::GetNearGirdObject(const GridObject& currentPos, std::array<GridObject*, 8>& out) {
  Grid& grid = GetGrid();
  int count = 0;
  for (const Step& s : kSteps) {
    if (GridObject* cell = grid.GetGridObjectXY(currentPos.x + s.dx, currentPos.y + s.dy)) {
      out[static_cast<size_t>(count++)] = cell;
    }
  }
  return count;
}

std::optional<std::vector<GridObject*>> GridPath::FindPathGrid(GridObject* current,
                                                               GridObject* find) {
  std::vector<GridObject*> path;
  if (!FindPathGrid(current, find, path)) return std::nullopt;
  return path;
}

bool GridPath::FindPathGrid(GridObject* current, GridObject* find, std::vector<GridObject*>& path) {
  path.clear();
  if (!current || !find) return false;
  Grid& grid = GetGrid();
  const int start = grid.CellIndex(current->x, current->y);
  const int goal = grid.CellIndex(find->x, find->y);
  if (!Search(start, goal)) return false;
  size_t length = 0;
  // The start's cameFrom is -1, which ends the walk. This pass only counts, so the second can fill
  // the list from the back and leave it in start-to-goal order after a single resize.
  for (int cell = goal; cell >= 0; cell = nodes_[static_cast<size_t>(cell)].cameFrom) ++length;
  path.resize(length);
  size_t slot = length;
  for (int cell = goal; cell >= 0; cell = nodes_[static_cast<size_t>(cell)].cameFrom) {
    path[--slot] = &grid.Cell(cell);
  }
  return true;
}

// Resets a cell's scratch the first time a search touches it. INT_MAX as its cost lets the first
// route found always count as an improvement.
GridPath::NodeState& GridPath::Node(int cell) {
  NodeState& node = nodes_[static_cast<size_t>(cell)];
  if (node.stamp != stamp_) node = NodeState{stamp_, INT_MAX, -1, kUnseen};
  return node;
}

bool GridPath::Search(int start, int goal) {
  Grid& grid = GetGrid();
  const int width = grid.Width();
  const int height = grid.Height();
  // Cells outside the searched area are never entered (their scratch is never cleared).
  const int areaW = SearchedExtent(girdSize.x, width);
  const int areaH = SearchedExtent(girdSize.y, height);

  // A different cell count needs new scratch. Its zero stamps read as stale because search numbers
  // start at 1.
  if (nodes_.size() != static_cast<size_t>(grid.CellCount())) {
    nodes_.assign(static_cast<size_t>(grid.CellCount()), NodeState{});
    stamp_ = 0;
  }
  // When the number wraps to 0, old stamps could match future searches, so they are all wiped and
  // numbering restarts at 1.
  if (++stamp_ == 0) {
    for (NodeState& node : nodes_) node.stamp = 0;
    stamp_ = 1;
  }
  openHeap_.clear();
  nextOrder_ = 0;

  const GridObject& goalCell = grid.Cell(goal);
  // The start is not tested for blocking, so a walker standing on a blocked cell can still leave
  // it.
  NodeState& first = Node(start);
  first.gCost = 0;
  first.cameFrom = -1;
  PushOpen(start, CalculateDistanceCost(grid.Cell(start), goalCell));

  while (!openHeap_.empty()) {
    const int cell = PopOpen();
    // The goal is tested when popped, not when first reached, because a cheaper route to it may
    // turn up while it waits in the heap.
    if (cell == goal) return true;
    const GridObject& here = grid.Cell(cell);
    const int g = nodes_[static_cast<size_t>(cell)].gCost;
    for (const Step& s : kSteps) {
      const int nx = here.x + s.dx;
      const int ny = here.y + s.dy;
      if (nx < 0 || ny < 0 || nx >= areaW || ny >= areaH) continue;
      const int next = grid.CellIndex(nx, ny);
      NodeState& node = Node(next);
      // A popped cell needs no second visit: one step never changes the estimate by more than the
      // step costs, so its cost is already the lowest.
      if (node.heapIndex == kClosed) continue;
      const GridObject& nextCell = grid.Cell(next);
      if (nextCell.IsCollider) {
        // Closing a blocked cell lets its other neighbours skip it at the test above.
        node.heapIndex = kClosed;
        continue;
      }
      const int tentative = g + (s.dx != 0 && s.dy != 0 ? MOVE_DIAGONAL_COST : MOVE_STRAIGHT_COST);
      // On equal cost the earlier parent stays, which makes the order in kSteps decide between
      // equal paths.
      if (tentative >= node.gCost) continue;
      node.cameFrom = cell;
      node.gCost = tentative;
      const int fCost = tentative + CalculateDistanceCost(nextCell, goalCell);
      if (node.heapIndex == kUnseen) {
        PushOpen(next, fCost);
      } else {
        // Keeps its entry order, as a cell keeps its place in a plain list.
        const auto slot = static_cast<size_t>(node.heapIndex);
        // The cell's estimate has not changed, so a lower gCost means a lower fCost and the entry
        // can only move up.
        openHeap_[slot].fCost = fCost;
        SiftUp(slot);
      }
    }
  }
  return false;
}

void GridPath::Place(size_t slot, const OpenEntry& entry) {
  openHeap_[slot] = entry;
  nodes_[static_cast<size_t>(entry.cell)].heapIndex = static_cast<int32_t>(slot);
}

// Holds the entry aside, pulls larger parents down and writes it once at its final slot. That last
// Place is needed even when nothing moved, as PushOpen relies on it to record heapIndex.
void GridPath::SiftUp(size_t slot) {
  const OpenEntry entry = openHeap_[slot];
  while (slot > 0) {
    // Slot 5 has parent (5 - 1) / 2 = 2, whose children are slots 5 and 6.
    const size_t parent = (slot - 1) / 2;
    if (!Before(entry, openHeap_[parent])) break;
    Place(slot, openHeap_[parent]);
    slot = parent;
  }
  Place(slot, entry);
}

void GridPath::SiftDown(size_t slot) {
  const OpenEntry entry = openHeap_[slot];
  const size_t size = openHeap_.size();
  for (;;) {
    size_t child = 2 * slot + 1;
    if (child >= size) break;
    // The smaller child has to rise, or it would end up below its larger sibling.
    if (child + 1 < size && Before(openHeap_[child + 1], openHeap_[child])) ++child;
    if (!Before(openHeap_[child], entry)) break;
    Place(slot, openHeap_[child]);
    slot = child;
  }
  Place(slot, entry);
}

void GridPath::PushOpen(int cell, int fCost) {
  openHeap_.push_back(OpenEntry{fCost, nextOrder_++, cell});
  SiftUp(openHeap_.size() - 1);
}

// Must not be called on an empty heap.
int GridPath::PopOpen() {
  const int top = openHeap_.front().cell;
  nodes_[static_cast<size_t>(top)].heapIndex = kClosed;
  const OpenEntry last = openHeap_.back();
  openHeap_.pop_back();
  // When the popped entry was the only one, placing it again would overwrite the kClosed mark just
  // set.
  if (!openHeap_.empty()) {
    Place(0, last);
    SiftDown(0);
  }
  return top;
}
