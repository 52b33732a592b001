#pragma once
// The restaurant floor: a width x height grid of square cells, one per game. Loaded from the
// "Grid" asset (width, height, cellSize); the cells are built from those three numbers.
//
// Cells are stored flat, x-major (index = x * height + y), the order the map editor lists them
// in; the path finder works on these indices.

#include <string>
#include <vector>

#include "grid/grid_object.h"
#include "platform/math.h"
#include "platform/resources.h"

class Grid {
 public:
  // Loaded by the resource name "Grid" on first access; ContentError when the asset is bad.
  static Grid& Instance();
  // Forgets the loaded grid so the next Instance() loads it again (tests).
  static void ResetInstance();
  static Grid FromJson(const platform::Json& json, const std::string& file);

  Grid() = default;
  Grid(int width, int height, float cellSize);

  int Width() const { return width; }
  int Height() const { return height; }
  float CellSize() const { return cellSize; }

  // Null when x or y lies outside the grid.
  GridObject* GetGridObjectXY(int x, int y);
  // The cell under a world point (coordinates rounded to the nearest cell, halves to even),
  // or null outside the grid.
  GridObject* GetGridObjectWorld(platform::Vector3 worldPosition);
  platform::Vector3 GetWorldPositon(int x, int y) const;
  // (Re)builds every cell, unblocked. Invalidates cell pointers.
  void SetupGird();

  int CellCount() const { return static_cast<int>(cells.size()); }
  int CellIndex(int x, int y) const { return x * height + y; }
  GridObject& Cell(int index) { return cells[static_cast<size_t>(index)]; }
  const GridObject& Cell(int index) const { return cells[static_cast<size_t>(index)]; }

 private:
  int width = 0;
  int height = 0;
  float cellSize = 1.f;
  std::vector<GridObject> cells;
};
