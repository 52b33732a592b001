/*
 * Checks the game's content and gathers what it finds as problems tied to a file and field, rather
 * than stopping at the first. The full check loads the catalogue and grid, runs the layout passes
 * and economy checks once per distinct layout, then checks the catalogue's own values, the texts
 * and finally the pacing, which compares estimates stored earlier. One grid serves all layouts, so
 * each floor survey rebuilds its blocked cells before searching. The replay entry point uses the
 * same survey for walking distances, but reports a failure to load or find the layout through its
 * error text.
 */
#include "maps/content_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "data/upgrade_merchandise_data.h"
#include "floor/grid_path.h"
#include "maps/asset_check.h"
#include "maps/sprite_check.h"
#include "platform/art_catalog.h"
#include "platform/skeleton_data.h"
#include "production/product_stats.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// Field paths are built by joining these with dots, for example
// "zoneBaseStats[0].customBaseStats[2].outPos", so a problem points at one entry of the file.
std::string Index(const std::string& list, size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

std::string CellText(int x, int y) {
  return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Where the map load puts a grid-placed object: its truncated cell, then the world offset.
Vector2 PlacedAt(const Grid& grid, Vector2 defaultPosition, Vector2 editDefaultPos) {
  const float cs = grid.CellSize();
  // The fraction of the cell position is dropped before scaling, and only the edit offset moves
  // the object within its cell. With a cell size of 0.5, a position of 3.7 and an offset of 0.1
  // give 3 * 0.5 + 0.1 = 1.6.
  return {std::trunc(defaultPosition.x) * cs + editDefaultPos.x,
          std::trunc(defaultPosition.y) * cs + editDefaultPos.y};
}

struct Point {
  std::string field;
  GridObject* cell;  // null: off the floor
};

// The floor of one map as the load sets it up, and the points walkers are sent to.
class FloorSurvey {
 public:
  // Map, grid and result are kept as references, so they must outlive the survey. The survey also
  // changes the grid, because blocking marks its cells.
  FloorSurvey(const MapStats& map, Grid& grid, MapCheckResult& result)
      : map_(map), grid_(grid), result_(result) {}

  void Run();
  // Blocks the floor as the load does and gathers the points, without searching.
  void Build();
  // World distance a walker covers from `a` to `b` along the game's path; negative when no
  // path joins them.
  double Walk(Vector2 a, Vector2 b);

 private:
  // Takes cell coordinates, while Stand takes world coordinates; mixing them up would scale the
  // position by the cell size.
  void Block(Vector2 cellPos, const std::string& field);
  // A point off the floor is stored with a null cell and not reported here. Whether a point is
  // blocked cannot be judged yet either, since a later zone may still block its cell; CheckPaths
  // decides both once the floor is complete.
  void Stand(Vector3 world, const std::string& field) {
    targets_.push_back({field, grid_.GetGridObjectWorld(world)});
    // Extents are kept in cells, so the world position is divided back: 4.5 with a cell size of
    // 0.5 counts as column 9.
    Extend(world.x / grid_.CellSize(), world.y / grid_.CellSize());
  }
  // A home is where a walker starts and, by default, also a goal, because the characters come back
  // to it. It therefore counts in both homeCells and standingPoints.
  void Home(Vector2 cellPos, const std::string& field, bool alsoTarget = true) {
    GridObject* cell = grid_.GetGridObjectXY(static_cast<int>(std::trunc(cellPos.x)),
                                             static_cast<int>(std::trunc(cellPos.y)));
    sources_.push_back({field, cell});
    if (alsoTarget) targets_.push_back({field, cell});
    Extend(cellPos.x, cellPos.y);
  }
  // A standing point `offset` away (local, scaled like its object) from an object at `at`.
  void StandFrom(Vector2 at, Vector2 offset, Vector2 scale, const std::string& field) {
    // Scaling the offset lets a mirrored object mirror its standing point: an offset of 0.6 with
    // an x scale of -1, from an object at 3, stands at 2.4 instead of 3.6.
    Stand({at.x + offset.x * scale.x, at.y + offset.y * scale.y, 0.f}, field);
  }
  // One seat blocks its own cell and adds two standing points, both measured from the seat's
  // placed position and not from the cell's corner.
  void OrderPosition(const OrderPosStats& p, const std::string& field) {
    Block(p.defaultPosition, field + ".defaultPosition");
    const Vector2 at = PlacedAt(grid_, p.defaultPosition, p.editDefaultPos);
    StandFrom(at, p.posOrder, {1, 1}, field + ".posOrder");
    StandFrom(at, p.posRequestOrder, {1, 1}, field + ".posRequestOrder");
  }
  void Lines(const std::vector<ProductMachineLevelStats>& lines, const std::string& zone);
  // Only grows the extents, which start at 0. Build turns them into a size by adding 1, so a
  // furthest column of 7 means a width of 8.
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

  GridPath path_;
  std::vector<GridObject*> walk_;
  // Filled alongside the path's colliders, so that a blocked standing point can be reported with
  // the field that blocks it.
  std::map<const GridObject*, std::string> blockedBy_;
  std::vector<Point> sources_, targets_;
  int maxX_ = 0, maxY_ = 0;
};

// A position off the floor is reported and then left out of both the colliders and the extents, so
// one stray entry does not inflate the reported map size.
void FloorSurvey::Block(Vector2 cellPos, const std::string& field) {
  const int x = static_cast<int>(std::trunc(cellPos.x));
  const int y = static_cast<int>(std::trunc(cellPos.y));
  GridObject* cell = grid_.GetGridObjectXY(x, y);
  if (!cell) {
    Problem(field, CellText(x, y) + " is off the " + std::to_string(grid_.Width()) + " x " +
                       std::to_string(grid_.Height()) + " floor, so it blocks nothing");
    return;
  }
  Extend(cellPos.x, cellPos.y);
  path_.AddCollider(cellPos);
  blockedBy_.emplace(cell, field);  // the first one to block it names it
}

// Both the line itself and each of its machines block a cell, but only the machines add a standing
// point. Shared by the three kinds of zone that hold product lines.
void FloorSurvey::Lines(const std::vector<ProductMachineLevelStats>& lines,
                        const std::string& zone) {
  for (size_t l = 0; l < lines.size(); ++l) {
    const ProductMachineLevelStats& line = lines[l];
    const std::string lineField = zone + "." + Index("productMachineLevelStats", l);
    Block(line.defaultPosition, lineField + ".defaultPosition");
    for (size_t m = 0; m < line.productMachineStats.size(); ++m) {
      const ProductMachineStats& machine = line.productMachineStats[m];
      const std::string field = lineField + "." + Index("productMachineStats", m);
      Block(machine.defaultPosition, field + ".defaultPosition");
      // The standing point is a child of the machine, so the machine's scale (a mirrored
      // machine has -1 on x) applies to it.
      StandFrom(PlacedAt(grid_, machine.defaultPosition, machine.editDefaultPos),
                machine.makeProductPos, {machine.localScale.x, machine.localScale.y},
                field + ".makeProductPos");
    }
  }
}

// Both ends are first snapped to their cells, and the steps between neighbouring path cells are
// summed, so where a point lies inside its cell does not change the distance. A path (0,0), (1,0),
// (2,1) is 1 + 1.414 = 2.414 cells, or about 1.21 in world units with a cell size of 0.5. Needs a
// floor already blocked by Build.
double FloorSurvey::Walk(Vector2 a, Vector2 b) {
  GridObject* from = grid_.GetGridObjectWorld({a.x, a.y, 0.f});
  GridObject* to = grid_.GetGridObjectWorld({b.x, b.y, 0.f});
  // The -1 keeps "no path" apart from a real distance of 0. It covers an end off the floor as well
  // as a failed search.
  if (!from || !to || !path_.FindPathGrid(from, to, walk_)) return -1;
  double cells = 0;
  for (size_t i = 1; i < walk_.size(); ++i) {
    cells += std::hypot(static_cast<double>(walk_[i]->x - walk_[i - 1]->x),
                        static_cast<double>(walk_[i]->y - walk_[i - 1]->y));
  }
  return cells * grid_.CellSize();
}

void FloorSurvey::Run() {
  Build();
  CheckPaths();
}

// Must run before Walk or CheckPaths, since it gives the path finder its grid and blocked cells.
// Explicit colliders are blocked first and the zones follow in list order, so when two fields
// block the same cell the collider is the one named in the report.
void FloorSurvey::Build() {
  path_.SetGrid(&grid_);
  path_.girdSize = {static_cast<float>(grid_.Width()), static_cast<float>(grid_.Height())};
  // The grid is shared with other layouts and with earlier surveys of this one, so old colliders
  // have to go before the first Block; otherwise they would count against this floor.
  path_.ResetCollider();

  for (size_t i = 0; i < map_.colliderStats.size(); ++i) {
    Block(map_.colliderStats[i].colliderPos, Index("colliderStats", i) + ".colliderPos");
  }
  for (size_t z = 0; z < map_.zoneBaseStats.size(); ++z) {
    const ZoneBaseStats* zone = map_.zoneBaseStats[z].get();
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
      const auto* guest = dynamic_cast<const CustomGuestStats*>(custom);
      const auto* beltGuest = dynamic_cast<const CustomGuestConveyorStats*>(custom);
      const bool staff = dynamic_cast<const CustomStaffStats*>(custom) ||
                         dynamic_cast<const CustomStaffPartTimeStats*>(custom);
      const bool beltStaff = dynamic_cast<const CustomStaffConveyorStats*>(custom) != nullptr;
      if (orderZone && (guest || beltGuest)) {
        Home(custom->defaultPosition, field + ".defaultPosition");
        // The exit is a home like the spawn point, so paths are searched from it and to it. The
        // two guest types each carry their own outPos, hence the choice by type.
        Home(guest ? guest->outPos : beltGuest->outPos, field + ".outPos");
      } else if ((makeZone && staff) || (conveyorZone && beltStaff)) {
        Home(custom->defaultPosition, field + ".defaultPosition");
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
        const Vector2 at = PlacedAt(grid_, table.defaultPosition, table.editDefaultPos);
        StandFrom(at, table.posOrder, {1, 1}, field + ".posOrder");
        StandFrom(at, table.posRequestOrder, {1, 1}, field + ".posRequestOrder");
      }
    } else if (auto* conveyor = dynamic_cast<const ZoneConveyorStats*>(zone)) {
      Lines(conveyor->productMachineLevelStats, zf);
      // Cashiers block nothing.
      for (size_t c = 0; c < conveyor->cashierPosStats.size(); ++c) {
        const CashierPosStats& cashier = conveyor->cashierPosStats[c];
        StandFrom(PlacedAt(grid_, cashier.defaultPosition, cashier.editDefaultPos),
                  cashier.posRequest, {1, 1},
                  zf + "." + Index("cashierPosStats", c) + ".posRequest");
      }
    }
  }
  // Extents are final only here, after all zones have been placed. They cover what the layout
  // uses, which can be less than the whole grid.
  result_.width = maxX_ + 1;
  result_.height = maxY_ + 1;
}

// Searches every pair of distinct home cell and usable standing point, so its cost grows with
// their product: 4 homes and 10 points mean 40 searches. Needs the complete floor from Build.
void FloorSurvey::CheckPaths() {
  // Distinct cells, each with the first field that named it.
  auto distinct = [](const std::vector<Point>& points) {
    std::vector<Point> out;
    std::set<const GridObject*> seen;
    for (const Point& p : points) {
      // Points off the floor are dropped here because they have no cell to search from or to. For
      // cells shared by several fields the first stays, which avoids repeating the same search
      // under another name.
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
    // A blocked point is reported once, with its blocker, and then left out of the search. Keeping
    // it would add a second complaint that it cannot be reached.
    if (p.cell->IsCollider) {
      Problem(p.field, CellText(p.cell->x, p.cell->y) + " is blocked by " + blockedBy_[p.cell] +
                           ", so nobody can walk there");
      continue;
    }
    targets.push_back(p);
  }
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
        // Only the first failing home is named and the rest are counted, so one walled-in point
        // gives one problem. If 4 homes fail, the text names the first and adds "nor from 3 other
        // home cells".
        if (!first) first = &source;
        ++unreachable;
      }
    }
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

// An empty look is accepted without a check. A look that loads is tested for each skin separately,
// so one lacking both gives two problems; a look that fails to load gives one, with the loader's
// own message.
void CheckLookName(const std::string& look, const std::string& file, const std::string& field,
                   std::vector<ContentProblem>& problems) {
  if (look.empty()) return;
  try {
    auto data = platform::SkeletonData::Load(look);
    // Characters switch between these two as they turn (ChangeDirection).
    for (const char* skin : {"Front", "Back"}) {
      if (!data->FindSkin(skin)) {
        problems.push_back({file, field, "look '" + look + "' has no skin \"" + skin + "\""});
      }
    }
  } catch (const platform::ContentError& e) {
    problems.push_back({file, field, "look '" + look + "' does not load: " + e.what()});
  }
}

}  // namespace

bool ContentCheckReport::ok() const {
  return ProblemCount() == 0;
}

// Adds the catalogue's own problems to those of each map. Pacing and text findings are included,
// because those checks append to the same lists.
int ContentCheckReport::ProblemCount() const {
  size_t n = catalogueProblems.size();
  for (const MapCheckResult& m : maps) n += m.problems.size();
  return static_cast<int>(n);
}

// Besides problems, the survey leaves the map's size and its counts of homes, standing points and
// searches in the result.
void CheckReachability(const MapStats& map, Grid& grid, MapCheckResult& result) {
  FloorSurvey(map, grid, result).Run();
}

// Each character is checked by itself, so a broken look used by two characters is reported at both
// fields. The grid is ignored; it is taken to match the signature shared by the passes.
void CheckLooks(const MapStats& map, Grid&, MapCheckResult& result) {
  for (size_t z = 0; z < map.zoneBaseStats.size(); ++z) {
    if (!map.zoneBaseStats[z]) continue;
    const auto& customs = map.zoneBaseStats[z]->customBaseStats;
    for (size_t c = 0; c < customs.size(); ++c) {
      CheckLookName(
          customs[c]->skeletonDataAssets, result.file,
          Index("zoneBaseStats", z) + "." + Index("customBaseStats", c) + ".skeletonDataAssets",
          result.problems);
    }
  }
}

// The list is built on the first call and shared afterwards. Its order is the order in which
// CheckMap runs the passes, and so the order of the problems in a map's report.
const std::vector<MapCheckPass>& MapCheckPasses() {
  // Layout-only passes; the economy and text checks need the catalogue (CheckContent).
  static const std::vector<MapCheckPass> passes = {&CheckReachability, &CheckLooks, &CheckSprites};
  return passes;
}

// Works in two steps that must stay in this order: the zones are read first to learn which
// products are sold and how much is still locked, then the upgrades are played through against
// those totals.
void CheckEconomy(const MapStats& map, const MapManager& catalogue, MapCheckResult& result) {
  auto problem = [&](const std::string& field, const std::string& what) {
    result.problems.push_back({result.file, field, what});
  };
  const auto& stars = catalogue.productLevels;
  std::set<int> sold;
  int lockedWaiters = 0, lockedChefs = 0, lockedSeats = 0;
  std::map<int, int> lockedTables;  // seats -> tables
  for (size_t z = 0; z < map.zoneBaseStats.size(); ++z) {
    const ZoneBaseStats* zone = map.zoneBaseStats[z].get();
    if (!zone) continue;
    const std::string zf = Index("zoneBaseStats", z);
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone)) {
      for (const auto& p : order->orderPosStats) lockedSeats += p.isUnlock ? 0 : 1;
      for (const auto& g : order->orderPosGroupStats) {
        if (!g.isUnlock) ++lockedTables[static_cast<int>(g.orderPosStats.size())];
      }
    }
    for (const auto& c : zone->customBaseStats) {
      auto* staff = dynamic_cast<const CustomStaffStats*>(c.get());
      if (staff && !staff->isUnlock) {
        // The zone decides the job: locked staff in a ZoneMakeIndirStats zone count as chefs, in
        // any other zone as waiters. The waiter and chef upgrades below draw on these two totals
        // separately.
        ++(dynamic_cast<const ZoneMakeIndirStats*>(zone) ? lockedChefs : lockedWaiters);
      }
    }
    const auto* lines = ProductLinesOf(zone);
    if (!lines) continue;
    for (size_t l = 0; l < lines->size(); ++l) {
      const ProductMachineLevelStats& line = (*lines)[l];
      const std::string field = zf + "." + Index("productMachineLevelStats", l) + ".productStats";
      if (!line.productStats) continue;
      const ProductStats& p = *line.productStats;
      const std::string name = "'" + line.productStatsName + "'";
      // Recorded before the star checks, which can skip the rest of the line. A product with bad
      // star data still counts as sold, so its upgrades do not raise a misleading second problem.
      sold.insert(p.ProductType());
      // Products are drawn as emoji: on the menu, in the guests' bubbles and in the cooks' hands.
      const auto& emoji = platform::EmojiCatalog();
      if (std::none_of(emoji.begin(), emoji.end(),
                       [&](const platform::EmojiArt& a) { return p.productIcon == a.name; })) {
        problem(field, name + " has the icon '" + p.productIcon +
                           "', which is no emoji of the art catalogue");
      }
      const int maxStar = p.productMaxStar, top = p.MaxLevel();
      if (maxStar < 1) {
        problem(field, name + " has productMaxStar " + std::to_string(maxStar) +
                           ": a line needs a star to fill up");
        // Without a star the index maxStar - 1 used below would fall outside the table, so the
        // line's remaining checks are skipped.
        continue;
      }
      // Entry maxStar itself is read below, so the table needs maxStar + 1 entries: a product with
      // 3 stars needs at least 4.
      if (static_cast<int>(stars.size()) <= maxStar) {
        problem(field, name + " reaches " + std::to_string(maxStar) +
                           " stars, but the catalogue's productLevels has " +
                           std::to_string(stars.size()) +
                           " entries (needs one per star level 0 to " + std::to_string(maxStar) +
                           ")");
        continue;
      }
      // Entry maxStar - 1 holds the level that gives the last star. With 3 stars and a top level
      // of 100, productLevels[2].maxExp must be 100 and productLevels[3].maxExp must be above it,
      // say 101.
      const int lastStar = stars[static_cast<size_t>(maxStar - 1)].maxExp;
      if (lastStar != top) {
        problem(field, name + " tops out at level " + std::to_string(top) +
                           " but gets its last star at level " + std::to_string(lastStar) +
                           " (productLevels[" + std::to_string(maxStar - 1) +
                           "]); the two maxima must coincide");
      }
      if (stars[static_cast<size_t>(maxStar)].maxExp <= lastStar) {
        problem(field, name + ": productLevels[" + std::to_string(maxStar) +
                           "] must lie above the last star's level, or the full line's star bar "
                           "divides by zero");
      }
      for (size_t m = 0; m < line.productMachineStats.size(); ++m) {
        const int unlock = line.productMachineStats[m].levelUnlock;
        // Both ends are allowed: 0 is open from the start, and maxStar opens with the line's last
        // star.
        if (unlock < 0 || unlock > maxStar) {
          problem(zf + "." + Index("productMachineLevelStats", l) + "." +
                      Index("productMachineStats", m) + ".levelUnlock",
                  "opens at star " + std::to_string(unlock) + ", but the line has 0 to " +
                      std::to_string(maxStar));
        }
      }
    }
  }
  for (size_t i = 0; i < map.upgradeElmentsList.size(); ++i) {
    const UpgradeElementStats* u = map.upgradeElmentsList[i].get();
    if (!u) continue;
    const std::string field = Index("upgradeElmentsList", i);
    int product = -1;
    if (auto* c = dynamic_cast<const UpgradeProductCooldown*>(u)) product = c->productType;
    if (auto* r = dynamic_cast<const UpgradeProductReward*>(u)) product = r->productType;
    // The type test is repeated because product keeps its -1 for all other upgrades, which would
    // otherwise be reported as selling an unknown product.
    if ((dynamic_cast<const UpgradeProductCooldown*>(u) ||
         dynamic_cast<const UpgradeProductReward*>(u)) &&
        !sold.count(product)) {
      problem(field + ".productType",
              "product type " + std::to_string(product) + " is not sold on this map");
    }
    // The totals run down in list order, so the upgrade that goes too far is the one reported.
    // With 2 locked waiters and three upgrades of 1 each, the totals are 1, 0 and -1, and the
    // third is named.
    if (auto* w = dynamic_cast<const UpgradeWaiter*>(u)) lockedWaiters -= w->numberCustomer;
    if (auto* c = dynamic_cast<const UpgradeChef*>(u)) lockedChefs -= c->numberCustomer;
    if (auto* g = dynamic_cast<const UpgradeGuest*>(u)) lockedSeats -= g->numberCustomer;
    // A table size the map does not have locked starts at 0 in the map, so an upgrade for it goes
    // negative at once and is reported.
    if (auto* t = dynamic_cast<const UpgradeTableGroup*>(u))
      lockedTables[t->numberTableGroupGuest] -= t->numberTableGroup;
    auto over = [&](int left, const std::string& what) {
      if (left < 0) problem(field, "opens more " + what + " than the map has locked");
    };
    over(lockedWaiters, "waiters");
    over(lockedChefs, "chefs");
    over(lockedSeats, "counter seats");
    if (auto* t = dynamic_cast<const UpgradeTableGroup*>(u)) {
      over(lockedTables[t->numberTableGroupGuest],
           "tables of " + std::to_string(t->numberTableGroupGuest));
    }
  }
}

void CheckCatalogueEconomy(const MapManager& catalogue, ContentCheckReport& report) {
  auto problem = [&](const std::string& field, const std::string& what) {
    report.catalogueProblems.push_back({catalogue.file, field, what});
  };
  for (size_t i = 0; i < catalogue.upgradeMerchandises.size(); ++i) {
    const UpgradeMerchandiseStats& m = catalogue.upgradeMerchandises[i];
    const std::string field = Index("upgradeMerchandises", i) + ".merchandiseStats";
    // The value after the last level is bought: a base of 5 with 2.5 per level over 20 levels
    // gives 55.
    const float top = m.merchandiseStats.baseValue + m.merchandiseStats.pushPerLevel * m.maxLevel;
    // These two kinds are percentages and are held to 0 to 100 at their top level. They may start
    // at 0, unlike the others, whose base value must be positive.
    const bool chance = m.upgradeMerchandiseType == UpgradeMerchandiseType::CHANCE_TIPS ||
                        m.upgradeMerchandiseType == UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD;
    if (chance) {
      if (top > 100.f || top < 0.f) {
        problem(field, "a chance of " + std::to_string(top) +
                           " % at the top level; keep it within 0 to 100");
      }
    } else if (m.merchandiseStats.baseValue <= 0.f) {
      // Read with its level-0 value: a 0 there stops guests, boosters or offline pay for
      // every player who has not bought the line.
      problem(field + ".baseValue", "is applied before the line is bought, so it must be above 0");
    }
  }
  for (size_t i = 0; i < catalogue.customBuffStats.size(); ++i) {
    if (catalogue.customBuffStats[i].value <= 0.f) {
      problem(Index("customBuffStats", i) + ".value", "a helper's factor must be above 0");
    }
  }
  if (catalogue.offlineRevenueStats.maxOfflineMinute <= 0.f) {
    problem("offlineRevenueStats.maxOfflineMinute", "must be above 0, or time away never pays");
  }
}

// All language tables are loaded before any key is looked up. If one fails to load, that single
// problem is recorded and the text check ends, since going on would report its keys as missing.
void CheckTexts(const MapManager& catalogue, ContentCheckReport& report) {
  // The UI table of each language, by language code.
  std::vector<std::pair<std::string, platform::Json>> tables;
  try {
    const platform::Json languages = platform::Resources::LoadJson("localization/languages");
    for (const platform::Json& l : languages.at("languages")) {
      const std::string code = l.at("code").get<std::string>();
      const platform::Json texts = platform::Resources::LoadJson("localization/" + code);
      // A language file without a "UI" section gets an empty table, so each key checked is
      // reported missing for that language instead of the check failing.
      tables.emplace_back(code, texts.contains("UI") ? texts["UI"] : platform::Json::object());
    }
  } catch (const platform::ContentError& e) {
    report.catalogueProblems.push_back({e.file(), e.field(), e.problem()});
    return;
  } catch (const platform::Json::exception& e) {
    report.catalogueProblems.push_back({"localization/languages.json", "languages", e.what()});
    return;
  }
  std::set<std::string> checked;
  // Reports a key once, on the first file and field that names it.
  std::function<void(const std::string&, const std::string&, const std::string&,
                     std::vector<ContentProblem>&)>
      need = [&](const std::string& key, const std::string& file, const std::string& field,
                 std::vector<ContentProblem>& problems) {
        // The key is marked before its text is read, which also ends the recursion when two texts
        // refer to each other. Later uses of the same key return here, even if the first use found
        // a problem.
        if (key.empty() || !checked.insert(key).second) return;
        for (const auto& [code, table] : tables) {
          if (!table.contains(key) || !table[key].is_string()) {
            problems.push_back(
                {file, field, "text '" + key + "' is missing from localization/" + code + ".json"});
            // The search goes on with the next language, so a key missing from two languages gives
            // two problems, both at the field that first used it.
            continue;
          }
          // Same-table references inside the text.
          const std::string text = table[key].get<std::string>();
          // For "{@coin} left", at is 0 and the brace is at 6, so the reference is the 4
          // characters from position 2, "coin". It is checked like any other key and reported at
          // the field that led to it.
          for (size_t at = text.find("{@"); at != std::string::npos; at = text.find("{@", at + 2)) {
            const size_t end = text.find('}', at);
            // No closing brace after this point means that no later reference can be complete
            // either, so the scan of this text ends.
            if (end == std::string::npos) break;
            const std::string ref = text.substr(at + 2, end - at - 2);
            if (ref.find('/') == std::string::npos) need(ref, file, field, problems);
          }
        }
      };
  const std::string& cf = catalogue.file;
  // Catalogue keys are checked before the maps' keys, so a missing text used by both is reported
  // against the catalogue file.
  for (size_t g = 0; g < catalogue.mapGroupStats.size(); ++g) {
    const auto& themes = catalogue.mapGroupStats[g].mapGroupThemes;
    for (size_t t = 0; t < themes.size(); ++t) {
      need(themes[t].mapName, cf,
           Index("mapGroupStats", g) + "." + Index("mapGroupThemes", t) + ".mapName",
           report.catalogueProblems);
    }
  }
  for (size_t i = 0; i < catalogue.upgradeMerchandises.size(); ++i) {
    need(catalogue.upgradeMerchandises[i].info, cf, Index("upgradeMerchandises", i) + ".info",
         report.catalogueProblems);
  }
  for (size_t i = 0; i < catalogue.customBuffStats.size(); ++i) {
    need(catalogue.customBuffStats[i].title, cf, Index("customBuffStats", i) + ".title",
         report.catalogueProblems);
    need(catalogue.customBuffStats[i].description, cf, Index("customBuffStats", i) + ".description",
         report.catalogueProblems);
  }
  // Maps can share a product, so its name is checked on the first map that uses it and skipped on
  // the others.
  std::set<const ProductStats*> products;
  for (MapCheckResult& m : report.maps) {
    // The results hold only the layout's name, so the layout is looked up again in the catalogue
    // to reach its texts.
    const MapStats* map = nullptr;
    for (const MapGroupStats& group : catalogue.mapGroupStats) {
      for (const MapGroupTheme& theme : group.mapGroupThemes) {
        for (const LevelConfigStats& config : theme.levelConfigs) {
          if (config.mapStats->name == m.resourceName) map = config.mapStats;
        }
      }
    }
    if (!map) continue;
    need(map->minimapStats.mapName, m.file, "minimapStats.mapName", m.problems);
    for (size_t i = 0; i < map->upgradeElmentsList.size(); ++i) {
      if (map->upgradeElmentsList[i]) {
        need(map->upgradeElmentsList[i]->_description, m.file,
             Index("upgradeElmentsList", i) + "._description", m.problems);
      }
    }
    for (size_t z = 0; z < map->zoneBaseStats.size(); ++z) {
      const auto* lines =
          map->zoneBaseStats[z] ? ProductLinesOf(map->zoneBaseStats[z].get()) : nullptr;
      if (!lines) continue;
      for (const ProductMachineLevelStats& line : *lines) {
        if (!line.productStats || !products.insert(line.productStats.get()).second) continue;
        need(line.productStats->productName,
             platform::Resources::FileNameFor(line.productStatsName), "productName", m.problems);
      }
    }
  }
}

// Judges the stored estimates against the targets, so it has to run after the estimates and theme
// runs are filled in. The position in a run matters: the first map has its own time range, and
// later ones are compared with the map before.
void CheckPacing(ContentCheckReport& report, const PacingTargets& targets) {
  auto fmt = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return std::string(b);
  };
  // Ratios need the second decimal, as 1.28 and 1.32 would both print as 1.3.
  auto fmt2 = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return std::string(b);
  };
  for (const auto& run : report.themeRuns) {
    // Points into report.maps, which does not grow during this check, so it stays valid from one
    // map to the next.
    const EconomyEstimate* previous = nullptr;
    for (size_t n = 0; n < run.size(); ++n) {
      MapCheckResult& m = report.maps[run[n]];
      const EconomyEstimate& e = m.economy;
      auto problem = [&](const std::string& what) {
        m.problems.push_back({m.file, "economy", what});
      };
      if (!e.finished) {
        problem("a greedy player never fills the map: " + e.stuck);
        // An unfinished map gives no usable play time, so the next map is not compared with it,
        // and this map's other figures are not judged.
        previous = nullptr;
        continue;
      }
      if (n == 0 &&
          (e.minutes < targets.firstMapMinMinutes || e.minutes > targets.firstMapMaxMinutes)) {
        problem("the first map takes " + fmt(e.minutes) + " min; aim for " +
                fmt(targets.firstMapMinMinutes) + " to " + fmt(targets.firstMapMaxMinutes));
      }
      // The test for a positive time also prevents a division by zero. Maps of 30 and then 45
      // minutes give a ratio of 1.50.
      if (previous && previous->minutes > 0) {
        const double ratio = e.minutes / previous->minutes;
        if (ratio < targets.nextMapMinRatio || ratio > targets.nextMapMaxRatio) {
          problem("takes " + fmt2(ratio) + " times as long as the map before; aim for " +
                  fmt2(targets.nextMapMinRatio) + " to " + fmt2(targets.nextMapMaxRatio));
        }
      }
      if (e.meanWait > targets.meanWaitMaxSeconds) {
        problem("something new is affordable every " + fmt(e.meanWait) + " s on average; aim for " +
                fmt(targets.meanWaitMaxSeconds) + " s or less");
      }
      if (e.longestWait > targets.longestWaitMaxSeconds) {
        problem("the longest stretch with nothing to buy is " + fmt(e.longestWait) +
                " s; keep it under " + fmt(targets.longestWaitMaxSeconds) + " s");
      }
      if (e.offlineMinutes < targets.offlineMinMinutes ||
          e.offlineMinutes > targets.offlineMaxMinutes) {
        problem("two hours away pay " + fmt(e.offlineMinutes) + " min of active play; aim for " +
                fmt(targets.offlineMinMinutes) + " to " + fmt(targets.offlineMaxMinutes));
      }
      if (e.giftMinutes < targets.giftMinMinutes || e.giftMinutes > targets.giftMaxMinutes) {
        problem("the visitor's gift is worth " + fmt(e.giftMinutes) +
                " min of active play; aim for " + fmt(targets.giftMinMinutes) + " to " +
                fmt(targets.giftMaxMinutes));
      }
      // The gain is a fraction of the earlier income, so 0.8 is printed as 80.0 %.
      if (e.unlockGain < targets.unlockGainMin) {
        problem("opening a line can drop the income to " + fmt(100 * e.unlockGain) +
                " % of what it was; a new line should earn at least what the open ones do");
      }
      previous = &e;
    }
  }
}

// The name and file are set before the passes run, because each problem they add copies
// result.file. The economy is not checked here, as that needs the catalogue.
MapCheckResult CheckMap(const MapStats& map, Grid& grid) {
  MapCheckResult result;
  result.resourceName = map.name;
  result.file = platform::Resources::FileNameFor(map.name);
  for (MapCheckPass pass : MapCheckPasses()) pass(map, grid, result);
  return result;
}

namespace {

// The catalogue and grid of the current resource root; false with the problem when either fails
// to load.
bool LoadContent(std::unique_ptr<MapManager>& catalogue, Grid& grid, ContentProblem& problem) {
  try {
    // The catalogue is stored before the grid is read, so after a failed grid load the caller
    // still holds a usable catalogue; after a failed catalogue load the pointer stays null.
    catalogue = MapManager::Load("MapManager");
    grid = Grid::FromJson(platform::Resources::LoadJson("Grid"),
                          platform::Resources::FileNameFor("Grid"));
  } catch (const platform::ContentError& e) {
    problem = {e.file(), e.field(), e.problem()};
    return false;
  }
  return true;
}

}  // namespace

// Loads its own catalogue and grid on each call, finds the layout by name and replays the steps on
// its floor. Nothing is returned, and error is set, when loading fails or the name is unknown.
std::optional<std::vector<ReplayPoint>> ReplayLayout(const std::string& layout,
                                                     const std::vector<ReplayStep>& steps,
                                                     std::string& error) {
  std::unique_ptr<MapManager> catalogue;
  Grid grid;
  ContentProblem problem;
  if (!LoadContent(catalogue, grid, problem)) {
    error = problem.Text();
    return std::nullopt;
  }
  const MapStats* map = nullptr;
  for (const MapGroupStats& group : catalogue->mapGroupStats) {
    for (const MapGroupTheme& theme : group.mapGroupThemes) {
      for (const LevelConfigStats& config : theme.levelConfigs) {
        if (config.mapStats && config.mapStats->name == layout) map = config.mapStats;
      }
    }
  }
  if (!map) {
    error = layout + ": the catalogue names no such layout";
    return std::nullopt;
  }
  MapCheckResult scratch;
  // Only Build is run, as the replay needs walking distances and not the reachability search.
  // Placement problems go to the scratch result and are dropped; the survey must live until the
  // replay returns, because the callback refers to it.
  FloorSurvey floor(*map, grid, scratch);
  floor.Build();
  return ReplayEconomy(*map, *catalogue, grid.CellSize(), steps,
                       [&floor](Vector2 a, Vector2 b) { return floor.Walk(a, b); });
}

ContentCheckReport CheckContent() {
  ContentCheckReport report;
  std::unique_ptr<MapManager> catalogue;
  Grid grid;
  ContentProblem problem;
  const bool loaded = LoadContent(catalogue, grid, problem);
  // Runs even after a failed load, so asset problems still reach the report. The catalogue pointer
  // may be null then, which is why the load failure is handled only afterwards.
  CheckGameAssets(catalogue.get(), report);
  if (!loaded) {
    report.catalogueProblems.push_back(problem);
    return report;
  }
  for (size_t b = 0; b < catalogue->customBuffStats.size(); ++b) {
    CheckLookName(catalogue->customBuffStats[b].skeletonDataAsset, catalogue->file,
                  Index("customBuffStats", b) + ".skeletonDataAsset", report.catalogueProblems);
  }
  // Each layout once, in the order the catalogue first names it.
  std::map<const MapStats*, size_t> seen;
  for (const MapGroupStats& group : catalogue->mapGroupStats) {
    for (const MapGroupTheme& theme : group.mapGroupThemes) {
      std::vector<size_t> run;
      // Whichever theme comes first, its player meets the free first ad booster where the HUD
      // first offers it: on the second map when a tutorial stage there shows it, else the third.
      const auto& configs = theme.levelConfigs;
      const size_t boosterMap = configs.size() > 1 && !configs[1].tutorialStats.empty() ? 1 : 2;
      for (size_t m = 0; m < configs.size(); ++m) {
        const LevelConfigStats& config = configs[m];
        const MapStats* map = config.mapStats;
        // The index is taken before the new result is appended, so it is the slot that result will
        // get. A repeated layout yields its earlier index, and the run can refer to it without a
        // second check.
        auto [it, fresh] = seen.emplace(map, report.maps.size());
        if (fresh) {
          report.maps.push_back(CheckMap(*map, grid));
          // Valid only until the next result is appended, since growth may move the vector's
          // elements. This is also why runs store indices and not pointers.
          MapCheckResult& result = report.maps.back();
          CheckEconomy(*map, *catalogue, result);
          // The estimate walks the same floor the reachability check searched.
          MapCheckResult scratch;
          // A second survey with a scratch result, because writing into the real one would list
          // each placement problem twice.
          FloorSurvey floor(*map, grid, scratch);
          floor.Build();
          // The booster flag depends on the position in the theme that names the layout first;
          // later themes reuse that estimate even if the layout sits elsewhere in them.
          result.economy = EstimateEconomy(
              *map, *catalogue, grid.CellSize(),
              [&floor](Vector2 a, Vector2 b) { return floor.Walk(a, b); }, m == boosterMap);
        }
        run.push_back(it->second);
      }
      // A theme's maps play in a row within a group; groups share the layouts, so the first
      // group's runs hold every layout once.
      if (group.mapGroupId == 0) report.themeRuns.push_back(std::move(run));
    }
  }
  CheckCatalogueEconomy(*catalogue, report);
  CheckCatalogueSprites(*catalogue, report);
  // Needs the finished list of maps, because it adds each missing map text to that map's own
  // problems.
  CheckTexts(*catalogue, report);
  CheckPacing(report);
  return report;
}
