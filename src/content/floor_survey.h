#pragma once
// The floor of one map as the map load sets it up, and the points walkers are sent to: the
// reachability check searches it, the economy estimate and its replay walk it.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/content_check.h"
#include "grid/grid.h"
#include "grid/grid_object.h"
#include "grid/grid_path.h"
#include "maps/map_stats.h"
#include "platform/math.h"

// The floor of one map as the load sets it up, and the points walkers are sent to.
class FloorSurvey {
 public:
  FloorSurvey(const MapStats& map, Grid& grid, MapCheckResult& result)
      : map_(map), grid_(grid), result_(result) {}

  void Run();
  // Blocks the floor as the load does and gathers the points, without searching.
  void Build();
  // World distance a walker covers from `a` to `b` along the game's path; negative when no
  // path joins them.
  double Walk(platform::Vector2 a, platform::Vector2 b);

 private:
  struct Point {
    std::string field;
    GridObject* cell;  // null: off the floor
  };

  void Block(platform::Vector2 cellPos, const std::string& field);
  void Stand(platform::Vector3 world, const std::string& field) {
    targets_.push_back({field, grid_.GetGridObjectWorld(world)});
    Extend(world.x / grid_.CellSize(), world.y / grid_.CellSize());
  }
  void Home(platform::Vector2 cellPos, const std::string& field, bool alsoTarget = true) {
    const CellCoords at = CellOf(cellPos);
    GridObject* cell = grid_.GetGridObjectXY(at.x, at.y);
    sources_.push_back({field, cell});
    if (alsoTarget) targets_.push_back({field, cell});
    Extend(cellPos.x, cellPos.y);
  }
  // A standing point `offset` away (local, scaled like its object) from an object at `at`.
  void StandFrom(platform::Vector2 at, platform::Vector2 offset, platform::Vector2 scale,
                 const std::string& field) {
    Stand({at.x + offset.x * scale.x, at.y + offset.y * scale.y, 0.f}, field);
  }
  // On a belt map the request point is where the guest takes dishes off the belt, not where
  // anyone walks.
  void OrderPosition(const OrderPosStats& p, const std::string& field) {
    Block(p.defaultPosition, field + ".defaultPosition");
    const platform::Vector2 at =
        PlacedPosition(p.defaultPosition, p.editDefaultPos, grid_.CellSize());
    StandFrom(at, p.posOrder, {1, 1}, field + ".posOrder");
    if (belt_) {
      OnBelt({at.x + p.posRequestOrder.x, at.y + p.posRequestOrder.y}, kRequestReach,
             field + ".posRequestOrder", "a guest there never reaches a dish");
    } else {
      StandFrom(at, p.posRequestOrder, {1, 1}, field + ".posRequestOrder");
    }
  }
  // `onBelt`: the cooks stand still and hand their dishes to the belt from the make point.
  void Lines(const std::vector<ProductMachineLevelStats>& lines, const std::string& zone,
             bool onBelt = false);
  // The belt's path: closed, its steps short enough for a passing slot to be seen, and enough
  // slots for every line; every machine of the belt has its cook and the belt a cashier.
  void CheckBelt(const ZoneConveyorStats& zone, const std::string& field);
  // `point` lies within `reach` of the belt's path.
  void OnBelt(platform::Vector2 point, float reach, const std::string& field,
              const std::string& otherwise);
  void Extend(float x, float y) {
    maxX_ = std::max(maxX_, static_cast<int>(std::lround(x)));
    maxY_ = std::max(maxY_, static_cast<int>(std::lround(y)));
  }
  void Problem(const std::string& field, const std::string& problem) {
    result_.problems.push_back({result_.file, field, problem});
  }

  const MapStats& map_;
  Grid& grid_;
  MapCheckResult& result_;
  void CheckPaths();

  static constexpr float kRequestReach = 0.2f;  // the belt's pick-up and put-down distances
  static constexpr float kMakeReach = 0.5f;
  bool belt_ = false;  // the map serves from a belt
  GridPath path_;
  std::vector<GridObject*> walk_;
  std::map<const GridObject*, std::string> blockedBy_;
  std::vector<Point> sources_, targets_;
  int maxX_ = 0, maxY_ = 0;
};
