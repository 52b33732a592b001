/*
 * Exercises the grid path search on small floors: step costs, the exact cells chosen among equal
 * routes, failures, the limits of the searched area and the marking of blocked cells. Most tests
 * build a floor helper that owns a grid and a path finder, block some cells and compare the result
 * as coordinates. The expected paths depend on the order in which neighbours are visited, so
 * changing that order changes results even where costs stay equal.
 */
#include <gtest/gtest.h>

#include "floor_test_util.h"
#include "grid/grid_path.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "support/engine_fixture.h"

using floor_test::Cells;
using floor_test::Floor;

// A diagonal step costs 14 and a straight one 10. From (0, 0) to (3, 1) that is one diagonal and
// two straight steps, 14 + 20 = 34, and the same in reverse.
TEST(GridPathTest, DistanceCostMixesDiagonalAndStraightSteps) {
  Grid grid(8, 8, 1.f);
  struct Case {
    int ax, ay, bx, by, cost;
  };
  const Case cases[] = {
      {0, 0, 3, 1, 34},          {0, 0, 2, 2, 28}, {0, 0, 0, 0, 0},  {3, 1, 0, 0, 34},
      {5, 2, 1, 7, 4 * 14 + 10}, {0, 0, 1, 0, 10}, {0, 0, 1, 1, 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridPath::CalculateDistanceCost(*grid.GetGridObjectXY(c.ax, c.ay),
                                              *grid.GetGridObjectXY(c.bx, c.by)),
              c.cost)
        << c.ax << "," << c.ay << " -> " << c.bx << "," << c.by;
  }
}

// Cell lists are compared exactly, not just by length. From (0, 0) to (2, 1), going by (1, 0) or
// (1, 1) costs 24 either way; (1, 0) wins because the right neighbour is visited before the upper
// right one.
TEST(GridPathTest, PathsFollowCostsNeighbourOrderAndTieBreaks) {
  struct Case {
    const char* name;
    Cells blocked;
    std::pair<int, int> from, to;
    Cells expected;
  };
  const Case cases[] = {
      {"straight line", {}, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
      {"tie goes to the cell that entered the open list first",
       {},
       {0, 0},
       {2, 1},
       {{0, 0}, {1, 0}, {2, 1}}},
      {"tie walking back", {}, {2, 2}, {0, 1}, {{2, 2}, {1, 2}, {0, 1}}},
      {"around a blocked cell, cutting corners",
       {{1, 0}},
       {0, 0},
       {2, 0},
       {{0, 0}, {1, 1}, {2, 0}}},
      {"diagonal blocked", {{1, 1}}, {0, 0}, {2, 2}, {{0, 0}, {1, 0}, {2, 1}, {2, 2}}},
      {"to itself", {}, {3, 3}, {3, 3}, {{3, 3}}},
      {"to itself when blocked", {{3, 3}}, {3, 3}, {3, 3}, {{3, 3}}},
      {"out of a blocked start", {{0, 0}}, {0, 0}, {0, 2}, {{0, 0}, {0, 1}, {0, 2}}},
      {"through a gap in a wall",
       {{2, 0}, {2, 1}, {2, 2}, {2, 3}},
       {0, 0},
       {4, 0},
       {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 3}, {3, 2}, {3, 1}, {4, 0}}},
  };
  for (const Case& c : cases) {
    // A fresh floor for each case, so no blocked cell carries over.
    Floor floor(5, 5);
    floor.Block(c.blocked);
    auto path = floor.Find(c.from, c.to);
    ASSERT_TRUE(path.has_value()) << c.name;
    EXPECT_EQ(*path, c.expected) << c.name;
  }
}

// A blocked target fails, unlike a blocked start. The enclosed target needs all eight cells around
// it blocked, because the search may step diagonally between two blocked cells.
TEST(GridPathTest, UnreachableTargetsGiveNone) {
  struct Case {
    const char* name;
    Cells blocked;
    std::pair<int, int> to;
  };
  const Case cases[] = {
      {"blocked target", {{3, 3}}, {3, 3}},
      {"enclosed target", {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}, {3, 3}},
      {"walled-off corner", {{3, 4}, {3, 3}, {4, 3}}, {4, 4}},
  };
  for (const Case& c : cases) {
    Floor floor(5, 5);
    floor.Block(c.blocked);
    EXPECT_FALSE(floor.Find({0, 0}, c.to).has_value()) << c.name;
  }
  Floor floor(5, 5);
  EXPECT_FALSE(floor.path.FindPathGrid(nullptr, floor.At(1, 1)).has_value());
  EXPECT_FALSE(floor.path.FindPathGrid(floor.At(1, 1), nullptr).has_value());
}

TEST(GridPathTest, RepeatedSearchesDoNotSeeEachOthersScratch) {
  Floor floor(6, 6);
  floor.Block({{2, 1}, {2, 2}, {2, 3}});
  const auto first = floor.Find({0, 2}, {5, 2});
  ASSERT_TRUE(first.has_value());
  // A failing search in between leaves closed and costed cells behind.
  EXPECT_FALSE(floor.Find({0, 0}, {2, 2}).has_value());
  // Only the length is compared for the way back, since ties may be settled by other cells in that
  // direction.
  EXPECT_EQ(floor.Find({5, 2}, {0, 2})->size(), first->size());
  EXPECT_EQ(floor.Find({0, 2}, {5, 2}), first);
}

// The list starts with two unrelated cells: success must replace them, not append, and failure
// must leave the list empty and not holding the previous path.
TEST(GridPathTest, ReuseOfTheCallersListReplacesItsContents) {
  Floor floor(5, 5);
  std::vector<GridObject*> path = {floor.At(4, 4), floor.At(4, 3)};
  ASSERT_TRUE(floor.path.FindPathGrid(floor.At(0, 0), floor.At(1, 0), path));
  EXPECT_EQ(floor_test::ToCells(path), (Cells{{0, 0}, {1, 0}}));
  floor.Block({{2, 2}});
  EXPECT_FALSE(floor.path.FindPathGrid(floor.At(0, 0), floor.At(2, 2), path));
  EXPECT_TRUE(path.empty());
}

// The area is 4 wide on a grid 6 wide, so x runs from 0 to 3. The target (3, 0) is in its last
// column, while (5, 0) is on the grid but cannot be reached.
TEST(GridPathTest, SearchStaysInsideTheSearchedArea) {
  Floor floor(6, 6);
  floor.path.girdSize = {4.f, 6.f};
  floor.Block({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}});
  // The way round the wall runs along y = 5, inside the area; x >= 4 is never entered.
  EXPECT_EQ(floor.Find({0, 0}, {3, 0})->back(), (std::pair{3, 0}));
  EXPECT_FALSE(floor.Find({0, 0}, {5, 0}).has_value());
}

TEST(GridPathTest, CollidersTruncateAndResetClearsTheArea) {
  Floor floor(5, 5);
  floor.path.AddCollider({2.9f, 1.2f});
  floor.path.AddCollider({-0.5f, 0.7f});  // truncates to (0, 0)
  floor.path.AddCollider({7.f, 1.f});     // outside: nothing
  floor.path.AddCollider({-1.f, 1.f});
  int blocked = 0;
  // Counting over the whole grid also shows that the two points outside did not mark some other
  // cell.
  for (int i = 0; i < floor.grid.CellCount(); ++i) blocked += floor.grid.Cell(i).IsCollider;
  EXPECT_EQ(blocked, 2);
  EXPECT_TRUE(floor.At(2, 1)->IsCollider);
  EXPECT_TRUE(floor.At(0, 0)->IsCollider);

  // Narrowed to columns 0 and 1, so the reset clears (0, 0) and leaves (2, 1) blocked.
  floor.path.girdSize = {2.f, 5.f};
  floor.path.ResetCollider();
  EXPECT_FALSE(floor.At(0, 0)->IsCollider);
  EXPECT_TRUE(floor.At(2, 1)->IsCollider) << "outside the searched area";
}

// The order is the left column, the right column, then below and above; within a column the same
// row comes first, then the lower, then the upper. Path ties rest on this order.
TEST(GridPathTest, NeighboursComeInSearchOrderAndStayOnTheGrid) {
  Floor floor(4, 3);
  std::array<GridObject*, 8> out{};
  auto cells = [&](int x, int y) {
    // Only the first n entries belong to this call; the array is shared, so later ones may be left
    // from an earlier cell.
    int n = floor.path.GetNearGirdObject(*floor.At(x, y), out);
    return floor_test::ToCells(std::vector<GridObject*>(out.begin(), out.begin() + n));
  };
  EXPECT_EQ(cells(1, 1), (Cells{{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}}));
  EXPECT_EQ(cells(0, 0), (Cells{{1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(cells(3, 2), (Cells{{2, 2}, {2, 1}, {3, 1}}));
}

class GridPathSceneTest : public testing_support::EngineTest {};

TEST_F(GridPathSceneTest, TheSceneComponentIsTheInstanceAndSetsSixtyFramesPerSecond) {
  // Starts from another rate, so the 60 read at the end must come from adding the component.
  platform::Application::SetTargetFrameRate(30);
  EXPECT_EQ(GridPath::Instance(), nullptr);
  auto* path = platform::CreateGameObject("GridPath")->AddComponent<GridPath>();
  EXPECT_EQ(GridPath::Instance(), path);
  EXPECT_EQ(platform::Application::targetFrameRate(), 60);
}
