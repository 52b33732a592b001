/*
 * Builds the floor cells and translates between cell coordinates and world points. Instance loads
 * the asset on first access, and the constructor fills every cell before the grid is handed out. A
 * cell's world position is the centre of the area that rounds to it, so GetGridObjectWorld finds
 * the cell whose GetWorldPositon is nearest.
 */
#include "grid/grid.h"

#include <cmath>
#include <memory>

namespace {
// A local static is created on first use, so access does not depend on the initialisation order of
// other globals.
std::unique_ptr<Grid>& Loaded() {
  static std::unique_ptr<Grid> grid;
  return grid;
}
}  // namespace

Grid& Grid::Instance() {
  auto& grid = Loaded();
  if (!grid) {
    const std::string name = "Grid";
    // If loading throws, the holder stays empty and the next access tries again.
    grid = std::make_unique<Grid>(
        FromJson(platform::Resources::LoadJson(name), platform::Resources::FileNameFor(name)));
  }
  return *grid;
}

void Grid::ResetInstance() {
  Loaded().reset();
}

Grid Grid::FromJson(const platform::Json& json, const std::string& file) {
  platform::ContentReader reader(json, file);
  // Bounded so a typo cannot ask for a gigabyte of cells.
  const int width = reader.GetInt("width", 1, 1024);
  const int height = reader.GetInt("height", 1, 1024);
  const float cellSize = reader.GetFloat("cellSize", 0.001f, 1000.f);
  return Grid(width, height, cellSize);
}

Grid::Grid(int width_, int height_, float cellSize_)
    : width(width_), height(height_), cellSize(cellSize_) {
  SetupGird();
}

void Grid::SetupGird() {
  // Widening before the multiplication keeps the product out of int. Assigning fresh objects also
  // clears every blocked flag.
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), GridObject{});
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      GridObject& cell = cells[static_cast<size_t>(CellIndex(x, y))];
      cell.x = x;
      cell.y = y;
      cell.position = {cellSize * static_cast<float>(x), cellSize * static_cast<float>(y)};
    }
  }
}

GridObject* Grid::GetGridObjectXY(int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  return &cells[static_cast<size_t>(CellIndex(x, y))];
}

GridObject* Grid::GetGridObjectWorld(platform::Vector3 worldPosition) {
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  const float fx = std::nearbyint(worldPosition.x / cellSize);
  const float fy = std::nearbyint(worldPosition.y / cellSize);
  // The test runs on floats because casting one beyond int's range is undefined, and in its
  // negated form it also rejects NaN. With cellSize 0.5, x = 1.3 gives 2.6 and column 3, while x =
  // 1.25 gives 2.5 and column 2.
  if (!(fx >= 0.f && fy >= 0.f && fx < static_cast<float>(width) &&
        fy < static_cast<float>(height))) {
    return nullptr;
  }
  return GetGridObjectXY(static_cast<int>(fx), static_cast<int>(fy));
}

platform::Vector3 Grid::GetWorldPositon(int x, int y) const {
  return {cellSize * static_cast<float>(x), cellSize * static_cast<float>(y), 0.f};
}
