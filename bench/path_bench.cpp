// Floor path finding: GridPath beside the plain reference search, on 32 x 32 (a large
// restaurant) and 96 x 96 floors with obstacles. Both run the same start/goal pairs, cycled one
// search per iteration; "items_per_second" is searches per second.

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "grid/grid.h"
#include "grid/grid_path.h"
#include "reference_path_finder.h"

namespace {

struct BenchFloor {
  Grid grid;
  std::vector<std::pair<GridObject*, GridObject*>> pairs;

  explicit BenchFloor(int size) : grid(size, size, 1.f) {
    // The seed depends only on the size, so a floor and its pairs repeat from run to run with the
    // same standard library.
    std::mt19937 rng(12345u + static_cast<uint32_t>(size));
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // Counters: every eighth column is a wall with two gaps, plus scattered furniture.
    for (int x = 0; x < size; ++x) {
      for (int y = 0; y < size; ++y) {
        // At size 32 the walls stand at x = 4, 12, 20 and 28, open at y = 1, 8, 17 and 24. A gap
        // cell still takes the 15% furniture roll, so it can end up blocked.
        const bool counter = x % 8 == 4 && y % (size / 2) != 1 && y % (size / 2) != size / 4;
        grid.GetGridObjectXY(x, y)->IsCollider = counter || unit(rng) < 0.15f;
      }
    }
    std::uniform_int_distribution<int> coord(0, size - 1);
    while (pairs.size() < 64) {
      GridObject* a = grid.GetGridObjectXY(coord(rng), coord(rng));
      GridObject* b = grid.GetGridObjectXY(coord(rng), coord(rng));
      // Both ends must be free cells, but a route between them is not checked and the two may
      // coincide.
      if (!a->IsCollider && !b->IsCollider) pairs.emplace_back(a, b);
    }
  }
};

// Both floors are built on the first call and kept, so the two benchmarks search the same grids
// and pairs. A size other than 32 gets the 96 floor.
BenchFloor& FloorOf(int size) {
  static BenchFloor small(32);
  static BenchFloor large(96);
  return size == 32 ? small : large;
}

void BM_GridPath(benchmark::State& state) {
  BenchFloor& floor = FloorOf(static_cast<int>(state.range(0)));
  GridPath path;
  path.SetGrid(&floor.grid);
  path.girdSize = {static_cast<float>(floor.grid.Width()), static_cast<float>(floor.grid.Height())};
  // Declared outside the loop so that storage it gains can carry over from one search to the next.
  std::vector<GridObject*> cells;
  size_t i = 0;
  for (auto _ : state) {
    auto [a, b] = floor.pairs[i++ % floor.pairs.size()];
    benchmark::DoNotOptimize(path.FindPathGrid(a, b, cells));
    benchmark::DoNotOptimize(cells.data());
  }
  state.SetItemsProcessed(state.iterations());
  // After the timed loop, each of the 64 pairs is searched once more for the share with a route:
  // 48 successes would give 0.75.
  int reachable = 0;
  for (auto [a, b] : floor.pairs) reachable += path.FindPathGrid(a, b, cells);
  state.counters["reachable"] = static_cast<double>(reachable) / floor.pairs.size();
}

void BM_ReferencePath(benchmark::State& state) {
  BenchFloor& floor = FloorOf(static_cast<int>(state.range(0)));
  ReferencePathFinder reference(floor.grid, {static_cast<float>(floor.grid.Width()),
                                             static_cast<float>(floor.grid.Height())});
  size_t i = 0;
  for (auto _ : state) {
    auto [a, b] = floor.pairs[i++ % floor.pairs.size()];
    auto found = reference.FindPathGrid(a, b);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_GridPath)->Arg(32)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferencePath)->Arg(32)->Arg(96)->Unit(benchmark::kMicrosecond);
