#pragma once
// Small helpers for floor tests: a grid with its own path finder and paths as coordinate lists.

#include <utility>
#include <vector>

#include "grid/grid.h"
#include "grid/grid_path.h"

namespace floor_test {

using Cells = std::vector<std::pair<int, int>>;

inline Cells ToCells(const std::vector<GridObject*>& path) {
  Cells out;
  for (const GridObject* cell : path) out.emplace_back(cell->x, cell->y);
  return out;
}

// A grid of unit cells searched over its whole area.
struct Floor {
  Grid grid;
  GridPath path;
  Floor(int width, int height) : grid(width, height, 1.f) {
    path.SetGrid(&grid);
    path.girdSize = {static_cast<float>(width), static_cast<float>(height)};
  }
  GridObject* At(int x, int y) { return grid.GetGridObjectXY(x, y); }
  void Block(const Cells& cells) {
    for (auto [x, y] : cells) path.AddCollider({static_cast<float>(x), static_cast<float>(y)});
  }
  std::optional<Cells> Find(std::pair<int, int> from, std::pair<int, int> to) {
    auto found = path.FindPathGrid(At(from.first, from.second), At(to.first, to.second));
    if (!found) return std::nullopt;
    return ToCells(*found);
  }
};

}  // namespace floor_test
