/*
 * Exercises a grid of square cells through its lookups by cell coordinates, world point and index,
 * then its building from JSON and its shared instance. Most tests build a Grid of their own and
 * share nothing. The last one goes through state that outlives it, the resource root and the
 * cached instance, so it has to put both back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "grid/grid.h"
#include "platform/resources.h"
#include "support/content_error_matcher.h"

TEST(GridTest, CellsKnowTheirCoordinatesAndWorldPosition) {
  Grid grid(4, 3, 0.5f);
  ASSERT_EQ(grid.CellCount(), 12);
  const GridObject* cell = grid.GetGridObjectXY(3, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->x, 3);
  EXPECT_EQ(cell->y, 2);
  EXPECT_EQ(cell->position, (platform::Vector2{1.5f, 1.f}));
  EXPECT_EQ(grid.GetWorldPositon(3, 2), (platform::Vector3{1.5f, 1.f, 0.f}));
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
    EXPECT_EQ(grid.GetGridObjectXY(x, y), nullptr) << x << "," << y;
  }
}

TEST(GridTest, WorldPointsRoundToTheNearestCellHalvesToEven) {
  const float cellSize = 0.75f;
  Grid grid(6, 6, cellSize);
  struct Case {
    float wx, wy;
    bool inside;
    int x, y;
  };
  // Points are in cell units and scaled by cellSize at the call. 2.5 and 3.5 give 2 and 4, halves
  // going to the even neighbour; 5.5 gives 6, past the last index 5, so no cell is found.
  const Case cases[] = {
      {2.5f, 3.5f, true, 2, 4},   {-0.5f, 0.f, true, 0, 0}, {-0.6f, 0.f, false, 0, 0},
      {1.49f, 0.51f, true, 1, 1}, {5.5f, 0.f, false, 0, 0}, {5.49f, 5.4f, true, 5, 5},
      {0.f, -0.6f, false, 0, 0},
  };
  for (const Case& c : cases) {
    GridObject* cell = grid.GetGridObjectWorld({c.wx * cellSize, c.wy * cellSize, 0.f});
    if (!c.inside) {
      EXPECT_EQ(cell, nullptr) << c.wx << "," << c.wy;
      continue;
    }
    ASSERT_NE(cell, nullptr) << c.wx << "," << c.wy;
    EXPECT_EQ(cell->x, c.x) << c.wx;
    EXPECT_EQ(cell->y, c.y) << c.wy;
  }
}

TEST(GridTest, CellEqualityIsSameRecordOrTruncatedPoint) {
  Grid grid(4, 4, 1.f);
  GridObject& cell = grid.Cell(grid.CellIndex(2, 3));
  GridObject copy = cell;
  EXPECT_TRUE(cell == cell);
  // The copy holds the same values but is another record, so equality goes by identity.
  EXPECT_FALSE(cell == copy);
  EXPECT_TRUE(cell == platform::Vector2(2.9f, 3.1f));
  EXPECT_FALSE(cell == platform::Vector2(1.99f, 3.f));
  EXPECT_EQ(static_cast<platform::Vector2>(cell), (platform::Vector2{2.f, 3.f}));
  // From (2, 3) to (5, 7) is 3 across and 4 up, hence 5.
  EXPECT_FLOAT_EQ(cell.Distance({5.f, 7.f}), 5.f);
}

TEST(GridTest, LoadsFromTheGridAssetAndNamesBadFields) {
  Grid grid = Grid::FromJson(platform::Json::parse(R"({"width": 7, "height": 5, "cellSize": 0.6})"),
                             "grid.json");
  EXPECT_EQ(grid.Width(), 7);
  EXPECT_EQ(grid.Height(), 5);
  EXPECT_FLOAT_EQ(grid.CellSize(), 0.6f);
  EXPECT_EQ(grid.CellCount(), 35);

  const std::pair<const char*, const char*> bad[] = {
      {R"({"width": 0, "height": 5, "cellSize": 1})", "width"},
      {R"({"width": 4, "cellSize": 1})", "height"},
      {R"({"width": 4, "height": 5, "cellSize": -1})", "cellSize"},
      {R"({"width": 4, "height": 5, "cellSize": "big"})", "cellSize"},
  };
  for (auto [text, field] : bad) {
    EXPECT_THAT([text] { Grid::FromJson(platform::Json::parse(text), "grid.json"); },
                testing_support::ThrowsContentError("grid.json", field))
        << text;
  }
}

TEST(GridTest, InstanceLoadsTheGridResource) {
  auto dir = std::filesystem::temp_directory_path() / "snackbar_grid_test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "grid.json") << R"({"width": 9, "height": 4, "cellSize": 1})";
  auto old = platform::Resources::Root();
  platform::Resources::SetRoot(dir);
  // An instance loaded earlier would keep its old size, so the reset comes after the new root is
  // set.
  Grid::ResetInstance();
  EXPECT_EQ(Grid::Instance().Width(), 9);
  EXPECT_EQ(&Grid::Instance(), &Grid::Instance());
  Grid::ResetInstance();
  platform::Resources::SetRoot(old);
  std::filesystem::remove_all(dir);
}
