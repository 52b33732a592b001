#pragma once
// What the map load spawns for the floor, one call per generator step: a guest, a staff member,
// a part-time helper, an order position, a table group with its seats, a pass table, a cashier
// position. The load driver decides the order and the frame spacing; these only build, place,
// register and block cells. Templates come from the catalogue's body list by kind.

#include <vector>

#include "maps/custom_stats.h"
#include "maps/position_stats.h"

class CashierPos;
class CustomGuest;
class CustomStaffNormal;
class CustomStaffPartTime;
class GridPath;
class OrderPos;
class OrderPosGroup;
class OrderTablePos;
class ZoneBase;
class ZoneMakeIndir;
class ZoneOrder;

namespace platform {
class GameObject;
}

// Cells to block; none leaves the floor as it is.
struct FloorSpawnContext {
  GridPath* gridPath = nullptr;
};

CustomGuest* GenerateGuest(const CustomGuestStats& stats, ZoneOrder& zoneOrder);
// Under a direct or an indirect kitchen; not free until unlocked.
CustomStaffNormal* GenerateStaff(const CustomStaffStats& stats, ZoneBase& zone);
CustomStaffPartTime* GenerateStaffPartTime(const CustomStaffPartTimeStats& stats, ZoneBase& zone);
// A single position under the order zone.
OrderPos* GenerateOrderPos(const OrderPosStats& stats, ZoneOrder& zoneOrder,
                           const FloorSpawnContext& context);
// The group, then each of its seats in list order.
OrderPosGroup* GenerateOrderPosGroup(const OrderPosGroupStats& stats, ZoneOrder& zoneOrder,
                                     const FloorSpawnContext& context);
OrderTablePos* GenerateOrderTablePos(const OrderTablePosStats& stats, ZoneMakeIndir& zone,
                                     const FloorSpawnContext& context);
// Under the conveyor zone's object, appended to its cashier list; blocks no cell.
CashierPos* GenerateCashierPos(const CashierPosStats& stats, platform::GameObject* zoneConveyor,
                               std::vector<CashierPos*>& cashierPos);

// --- A whole map at once -------------------------------------------------------------------

class ProductManager;
class ZoneMake;
struct MapStats;
struct ProductSpawnContext;

// The play scene's zones a map's floor is spawned into; a null zone skips its kind.
struct FloorZones {
  ZoneOrder* zoneOrder = nullptr;
  ZoneMake* zoneMake = nullptr;
  ZoneMakeIndir* zoneMakeIndir = nullptr;
};

struct SpawnedFloor {
  std::vector<CustomGuest*> guests;
  std::vector<OrderPos*> orderPos;  // single positions
  std::vector<OrderPosGroup*> groups;
  std::vector<OrderTablePos*> passTables;
  std::vector<CustomStaffNormal*> staff;
  std::vector<CustomStaffPartTime*> partTimers;
};

// Every guest, position, product line, staff member and pass table of the map's order and
// kitchen zones, in the load's order but in one step, with no frame spacing: for runs
// without the load driver (benchmarks, tools, tests). Conveyor zones are skipped.
SpawnedFloor SpawnMapFloor(const MapStats& map, const FloorZones& zones,
                           const ProductSpawnContext& production);
