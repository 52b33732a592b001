// The fast search against the plain one it replaces, on many random floors: same answer
// (none, or the very same cells) for every start and goal, blocked and unreachable ones
// included, with each finder keeping its scratch from one search to the next.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "../../bench/reference_path_finder.h"
#include "floor_test_util.h"

namespace {

struct FloorCase {
  int width, height;
  float density;               // share of blocked cells
  float searchedX, searchedY;  // searched area; the whole grid unless smaller
};

std::string Describe(const FloorCase& c, uint32_t seed, const GridObject* a, const GridObject* b) {
  std::ostringstream out;
  out << c.width << "x" << c.height << " density " << c.density << " area " << c.searchedX << "x"
      << c.searchedY << " seed " << seed << ": (" << a->x << "," << a->y << ") -> (" << b->x << ","
      << b->y << ")";
  return out.str();
}

}  // namespace

TEST(PathEquivalenceTest, FastSearchGivesThePlainSearchesPathsOnRandomFloors) {
  const FloorCase cases[] = {
      {1, 1, 0.f, 1, 1},       {2, 7, 0.2f, 2, 7},         {8, 8, 0.f, 8, 8},
      {8, 8, 0.3f, 8, 8},      {16, 9, 0.15f, 16, 9},      {20, 20, 0.45f, 20, 20},
      {32, 32, 0.25f, 32, 32}, {24, 12, 0.35f, 17.5f, 12}, {12, 24, 0.1f, 12, 20},
  };
  bool sawPath = false, sawNone = false, sawBlockedGoal = false;
  for (const FloorCase& c : cases) {
    for (uint32_t seed : {1u, 7u, 42u, 2024u}) {
      std::mt19937 rng(seed * 7919u + static_cast<uint32_t>(c.width * 31 + c.height));
      std::uniform_real_distribution<float> unit(0.f, 1.f);
      floor_test::Floor floor(c.width, c.height);
      floor.path.girdSize = {c.searchedX, c.searchedY};
      for (int i = 0; i < floor.grid.CellCount(); ++i) {
        floor.grid.Cell(i).IsCollider = unit(rng) < c.density;
      }
      ReferencePathFinder reference(floor.grid, floor.path.girdSize);
      std::uniform_int_distribution<int> cell(0, floor.grid.CellCount() - 1);
      for (int pair = 0; pair < 60; ++pair) {
        GridObject* a = &floor.grid.Cell(cell(rng));
        // Every tenth search targets its own start.
        GridObject* b = pair % 10 == 0 ? a : &floor.grid.Cell(cell(rng));
        auto expected = reference.FindPathGrid(a, b);
        auto actual = floor.path.FindPathGrid(a, b);
        (expected ? sawPath : sawNone) = true;
        sawBlockedGoal |= b != a && b->IsCollider;
        ASSERT_EQ(actual.has_value(), expected.has_value()) << Describe(c, seed, a, b);
        if (expected) {
          ASSERT_EQ(floor_test::ToCells(*actual), floor_test::ToCells(*expected))
              << Describe(c, seed, a, b);
        }
      }
    }
  }
  // The mix must hold both answers and blocked goals, or the comparison proves little.
  EXPECT_TRUE(sawPath && sawNone && sawBlockedGoal);
}
