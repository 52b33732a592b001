/*
 * Turns a map's stats into blocked cells on the grid, two lists of points (sources, where walks
 * start, and targets, where they end) and problems written to the caller's result. Build does the
 * blocking and gathering, and for a belt map also measures the belt against its machines and
 * seats. CheckPaths then searches from each distinct source to each distinct open target. Build
 * has to come before CheckPaths and before Walk, since it gives the path finder its grid and
 * colliders.
 */
#include "content/floor_survey.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/field_path.h"

using content::Index;
using platform::Vector2;
using platform::Vector3;

namespace {

std::string CellText(int x, int y) {
  return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

// A position off the floor is reported and then left out: it neither reaches the path finder nor
// widens the measured size of the map. Several fields may block the same cell without a problem.
void FloorSurvey::Block(Vector2 cellPos, const std::string& field) {
  const CellCoords at = CellOf(cellPos);
  GridObject* cell = grid_.GetGridObjectXY(at.x, at.y);
  if (!cell) {
    Problem(field, CellText(at.x, at.y) + " is off the " + std::to_string(grid_.Width()) + " x " +
                       std::to_string(grid_.Height()) + " floor, so it blocks nothing");
    return;
  }
  Extend(cellPos.x, cellPos.y);
  path_.AddCollider(cellPos);
  blockedBy_.emplace(cell, field);  // the first one to block it names it
}

void FloorSurvey::Lines(const std::vector<ProductMachineLevelStats>& lines, const std::string& zone,
                        bool onBelt) {
  for (size_t l = 0; l < lines.size(); ++l) {
    const ProductMachineLevelStats& line = lines[l];
    const std::string lineField = zone + "." + Index("productMachineLevelStats", l);
    // The line blocks a cell of its own, besides the cells of its machines.
    Block(line.defaultPosition, lineField + ".defaultPosition");
    for (size_t m = 0; m < line.productMachineStats.size(); ++m) {
      const ProductMachineStats& machine = line.productMachineStats[m];
      const std::string field = lineField + "." + Index("productMachineStats", m);
      Block(machine.defaultPosition, field + ".defaultPosition");
      // The standing point is a child of the machine, so the machine's scale (a mirrored
      // machine has -1 on x) applies to it.
      const Vector2 at =
          PlacedPosition(machine.defaultPosition, machine.editDefaultPos, grid_.CellSize());
      if (onBelt) {
        // The dish goes down at the centre of the cell under the make point.
        const Vector2 make{at.x + machine.makeProductPos.x * machine.localScale.x,
                           at.y + machine.makeProductPos.y * machine.localScale.y};
        GridObject* cell = grid_.GetGridObjectWorld({make.x, make.y, 0.f});
        if (!cell) {
          Problem(field + ".makeProductPos", "is off the floor");
        } else {
          // The reach is measured from the cell's position, not from the make point, so a make
          // point moved within its cell gives the same result.
          OnBelt(cell->position, kMakeReach, field + ".makeProductPos",
                 "its cook's dishes never go on the belt");
        }
        // Nobody walks to a belt machine, so its make point must not become a target of the path
        // search.
        continue;
      }
      // With a scale of -1 on x, a make point at x 0.5 becomes a standing point at at.x - 0.5.
      StandFrom(at, machine.makeProductPos, {machine.localScale.x, machine.localScale.y},
                field + ".makeProductPos");
    }
  }
}

// Both points are snapped to their cells first, so the distance runs from cell to cell and ignores
// where in a cell a point lies. The path is kept in the member walk_, so two calls on one survey
// must not overlap.
double FloorSurvey::Walk(Vector2 a, Vector2 b) {
  GridObject* from = grid_.GetGridObjectWorld({a.x, a.y, 0.f});
  GridObject* to = grid_.GetGridObjectWorld({b.x, b.y, 0.f});
  if (!from || !to || !path_.FindPathGrid(from, to, walk_)) return -1;
  double cells = 0;
  for (size_t i = 1; i < walk_.size(); ++i) {
    // A step to a side neighbour adds 1 and a diagonal one about 1.41, so two straight steps and a
    // diagonal make 3.41 cells, or 1.71 in world units at a cell size of 0.5.
    cells += std::hypot(static_cast<double>(walk_[i]->x - walk_[i - 1]->x),
                        static_cast<double>(walk_[i]->y - walk_[i - 1]->y));
  }
  return cells * grid_.CellSize();
}

void FloorSurvey::Run() {
  Build();
  CheckPaths();
}

// Call it once per survey: the points and problems are appended to what is already there, so a
// second call would report the same problems again.
void FloorSurvey::Build() {
  path_.SetGrid(&grid_);
  path_.girdSize = {static_cast<float>(grid_.Width()), static_cast<float>(grid_.Height())};
  // CheckPaths reads IsCollider from the cells of the caller's grid, so marks left there by
  // another map have to go before this map's are set.
  path_.ResetCollider();

  for (size_t i = 0; i < map_.colliderStats.size(); ++i) {
    Block(map_.colliderStats[i].colliderPos, Index("colliderStats", i) + ".colliderPos");
  }
  // This needs a pass of its own: OrderPosition reads belt_, and an order zone may stand before
  // the conveyor zone in the list.
  for (const auto& zone : map_.zoneBaseStats) {
    if (dynamic_cast<const ZoneConveyorStats*>(zone.get())) belt_ = true;
  }
  for (size_t z = 0; z < map_.zoneBaseStats.size(); ++z) {
    const ZoneBaseStats* zone = map_.zoneBaseStats[z].get();
    // An empty entry is skipped but still counted in z, so the field paths keep matching the
    // positions in the list.
    if (!zone) continue;
    const std::string zf = Index("zoneBaseStats", z);
    // Only the characters a zone spawns ever walk; others are allowed but never appear.
    const bool orderZone = dynamic_cast<const ZoneOrderStats*>(zone) != nullptr;
    const bool makeZone =
        dynamic_cast<const ZoneMakeStats*>(zone) || dynamic_cast<const ZoneMakeIndirStats*>(zone);
    const bool conveyorZone = dynamic_cast<const ZoneConveyorStats*>(zone) != nullptr;
    for (size_t c = 0; c < zone->customBaseStats.size(); ++c) {
      const CustomBaseStats* custom = zone->customBaseStats[c].get();
      const std::string field = zf + "." + Index("customBaseStats", c);
      // A dynamic_cast of a null pointer gives null, so an empty character entry matches none of
      // the branches below.
      const auto* guest = dynamic_cast<const CustomGuestStats*>(custom);
      const auto* beltGuest = dynamic_cast<const CustomGuestConveyorStats*>(custom);
      const bool staff = dynamic_cast<const CustomStaffStats*>(custom) ||
                         dynamic_cast<const CustomStaffPartTimeStats*>(custom);
      const bool beltStaff = dynamic_cast<const CustomStaffConveyorStats*>(custom) != nullptr;
      if (orderZone && (guest || beltGuest)) {
        // Home enters a cell as both source and target, so the search covers the walks that start
        // at a guest's two points as well as those that end there.
        Home(custom->defaultPosition, field + ".defaultPosition");
        Home(guest ? guest->outPos : beltGuest->outPos, field + ".outPos");
      } else if (makeZone && staff) {
        Home(custom->defaultPosition, field + ".defaultPosition");
      } else if (conveyorZone && beltStaff) {
        // Belt cooks stand at their machines and never walk; their cell must stay open.
        const CellCoords at = CellOf(custom->defaultPosition);
        GridObject* cell = grid_.GetGridObjectXY(at.x, at.y);
        if (!cell) Problem(field + ".defaultPosition", "is off the floor");
      }
    }
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone)) {
      for (size_t i = 0; i < order->orderPosStats.size(); ++i) {
        OrderPosition(order->orderPosStats[i], zf + "." + Index("orderPosStats", i));
      }
      // A table blocks nothing itself; its seats do.
      for (size_t g = 0; g < order->orderPosGroupStats.size(); ++g) {
        const OrderPosGroupStats& group = order->orderPosGroupStats[g];
        for (size_t s = 0; s < group.orderPosStats.size(); ++s) {
          OrderPosition(group.orderPosStats[s], zf + "." + Index("orderPosGroupStats", g) + "." +
                                                    Index("orderPosStats", s));
        }
      }
    } else if (auto* make = dynamic_cast<const ZoneMakeStats*>(zone)) {
      Lines(make->productMachineLevelStats, zf);
    } else if (auto* indir = dynamic_cast<const ZoneMakeIndirStats*>(zone)) {
      Lines(indir->productMachineLevelStats, zf);
      for (size_t t = 0; t < indir->orderTablePosStats.size(); ++t) {
        const OrderTablePosStats& table = indir->orderTablePosStats[t];
        const std::string field = zf + "." + Index("orderTablePosStats", t);
        Block(table.defaultPosition, field + ".defaultPosition");
        const Vector2 at =
            PlacedPosition(table.defaultPosition, table.editDefaultPos, grid_.CellSize());
        StandFrom(at, table.posOrder, {1, 1}, field + ".posOrder");
        StandFrom(at, table.posRequestOrder, {1, 1}, field + ".posRequestOrder");
      }
    } else if (auto* conveyor = dynamic_cast<const ZoneConveyorStats*>(zone)) {
      Lines(conveyor->productMachineLevelStats, zf, true);
      CheckBelt(*conveyor, zf);
      // Cashiers block nothing.
      for (size_t c = 0; c < conveyor->cashierPosStats.size(); ++c) {
        const CashierPosStats& cashier = conveyor->cashierPosStats[c];
        StandFrom(PlacedPosition(cashier.defaultPosition, cashier.editDefaultPos, grid_.CellSize()),
                  cashier.posRequest, {1, 1},
                  zf + "." + Index("cashierPosStats", c) + ".posRequest");
      }
    }
  }
  // maxX_ and maxY_ are the highest cell indices seen, counted from 0: a farthest point in column
  // 11 makes the map 12 wide. They start at 0, so a map with no points measures 1 x 1.
  result_.width = maxX_ + 1;
  result_.height = maxY_ + 1;
}

void FloorSurvey::CheckPaths() {
  // Distinct cells, each with the first field that named it.
  auto distinct = [](const std::vector<Point>& points) {
    std::vector<Point> out;
    std::set<const GridObject*> seen;
    for (const Point& p : points) {
      if (p.cell && seen.insert(p.cell).second) out.push_back(p);
    }
    return out;
  };
  for (const Point& p : sources_) {
    if (!p.cell) Problem(p.field, "is off the floor");
  }
  std::set<std::string> reported;
  std::vector<Point> targets;
  for (const Point& p : targets_) {
    if (!p.cell) {
      if (reported.insert(p.field).second) Problem(p.field, "is off the floor");
      continue;
    }
    // A blocked target gets this one problem and is left out of the search, which would otherwise
    // report it a second time as unreachable. Block adds a collider and its name together, so the
    // name can be looked up here.
    if (p.cell->IsCollider) {
      Problem(p.field, CellText(p.cell->x, p.cell->y) + " is blocked by " + blockedBy_[p.cell] +
                           ", so nobody can walk there");
      continue;
    }
    targets.push_back(p);
  }
  // The search runs once per pair, so 3 homes and 20 targets make 60 paths; dropping repeated
  // cells keeps that number down and reports a cell only once.
  const std::vector<Point> sources = distinct(sources_);
  targets = distinct(targets);
  result_.homeCells = static_cast<int>(sources.size());
  result_.standingPoints = static_cast<int>(targets.size());

  std::vector<GridObject*> found;
  for (const Point& target : targets) {
    int unreachable = 0;
    const Point* first = nullptr;
    for (const Point& source : sources) {
      ++result_.paths;
      if (!path_.FindPathGrid(source.cell, target.cell, found)) {
        if (!first) first = &source;
        ++unreachable;
      }
    }
    // One problem covers all the failed searches of a target: if 4 homes cannot reach it, the text
    // names the first and adds "nor from 3 other home cells".
    if (first) {
      Problem(target.field,
              CellText(target.cell->x, target.cell->y) + " cannot be reached from " + first->field +
                  " (" + CellText(first->cell->x, first->cell->y) + ")" +
                  (unreachable > 1
                       ? " nor from " + std::to_string(unreachable - 1) + " other home cells"
                       : ""));
    }
  }
}

// Takes the shortest distance from the point to the segments of the belt's closed path. For a
// segment from (0, 0) to (1, 0) and a point at (0.5, 0.3), t is 0.5 and the distance 0.3: within a
// reach of 0.5, but too far for 0.2.
void FloorSurvey::OnBelt(Vector2 point, float reach, const std::string& field,
                         const std::string& otherwise) {
  const std::vector<Vector3>& path = map_.conveyorManagerStats.dataPos;
  // Only the first two points per slot form the belt, so with 10 slots the points from index 20 on
  // are ignored. The max keeps a negative slot count from turning into a huge unsigned number.
  const size_t points = std::min(
      path.size(), 2 * static_cast<size_t>(std::max(0, map_.conveyorManagerStats.maxGenerator)));
  // Stays negative when there is no segment to measure, which the message below tells apart from a
  // belt too far away.
  double nearest = -1;
  for (size_t i = 0; i < points; ++i) {
    const Vector3 a = path[i], b = path[(i + 1) % points];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // Two equal points make a segment of length 0; t is then 0, which avoids dividing by zero and
    // measures to the point itself.
    double t = len2 > 0 ? ((point.x - a.x) * dx + (point.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double d = std::hypot(a.x + t * dx - point.x, a.y + t * dy - point.y);
    if (nearest < 0 || d < nearest) nearest = d;
  }
  // The small slack lets a point placed exactly at the reach pass despite float rounding.
  if (nearest < 0 || nearest > reach + 1e-4) {
    Problem(field, "lies " +
                       (nearest < 0 ? std::string("off any belt")
                                    : std::to_string(nearest) + " from the belt") +
                       ", farther than " + std::to_string(reach) + ", so " + otherwise);
  }
}

void FloorSurvey::CheckBelt(const ZoneConveyorStats& zone, const std::string& field) {
  const ConveyorManagerStats& belt = map_.conveyorManagerStats;
  const std::string beltField = "conveyorManagerStats";
  const size_t points = 2 * static_cast<size_t>(std::max(0, belt.maxGenerator));
  size_t lines = zone.productMachineLevelStats.size();
  // At least one slot is required even when the zone has no lines. The cast to int matters: in an
  // unsigned comparison a negative maxGenerator would look huge and pass.
  if (belt.maxGenerator < static_cast<int>(std::max<size_t>(1, lines))) {
    Problem(beltField + ".maxGenerator",
            std::to_string(belt.maxGenerator) + " slots for " + std::to_string(lines) +
                " lines: a line with no share of the slots is never cooked");
  }
  // The steps are measured only when there are enough points, as the loop below would otherwise
  // read past the end of dataPos.
  if (belt.dataPos.size() < points) {
    Problem(beltField + ".dataPos", std::to_string(belt.dataPos.size()) + " points for " +
                                        std::to_string(belt.maxGenerator) + " slots, which need " +
                                        std::to_string(points));
  } else {
    // A slot steps one point per 0.15 s: a step longer than a cell could carry it past a
    // guest's request point between two frames. The step back to the first point closes it.
    for (size_t i = 0; i < points; ++i) {
      const Vector3 a = belt.dataPos[i], b = belt.dataPos[(i + 1) % points];
      const double step = std::hypot(b.x - a.x, b.y - a.y);
      // The problem names the point the step arrives at, so with 20 points the closing step from
      // 19 is reported at dataPos[0]. Only the first step that is too long is reported.
      if (step > grid_.CellSize() + 1e-4) {
        Problem(beltField + "." + Index("dataPos", (i + 1) % points),
                i + 1 == points
                    ? "the belt is not closed: its last used point is " + std::to_string(step) +
                          " from the first"
                    : "is " + std::to_string(step) + " from the point before it, more than a cell");
        break;
      }
    }
  }
  if (zone.cashierPosStats.empty()) {
    Problem(field + ".cashierPosStats", "is empty: belt guests never pay");
  }
  // Machines are matched by address, so myMachine has to point at the element inside this zone's
  // own list; a copy with equal values does not count. A cook with a null myMachine serves none.
  std::set<const ProductMachineStats*> served;
  for (const auto& custom : zone.customBaseStats) {
    if (auto* cook = dynamic_cast<const CustomStaffConveyorStats*>(custom.get())) {
      served.insert(cook->myMachine);
    }
  }
  for (size_t l = 0; l < zone.productMachineLevelStats.size(); ++l) {
    const auto& machines = zone.productMachineLevelStats[l].productMachineStats;
    for (size_t m = 0; m < machines.size(); ++m) {
      if (served.count(&machines[m])) continue;
      Problem(field + "." + Index("productMachineLevelStats", l) + "." +
                  Index("productMachineStats", m),
              "has no belt cook naming it in myMachine, so it never cooks");
    }
  }
}

void CheckReachability(const MapStats& map, Grid& grid, MapCheckResult& result) {
  FloorSurvey(map, grid, result).Run();
}
