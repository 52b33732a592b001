/*
 * Fills the load driver's spawn slots with small functions that find the target zone and pass the
 * stats on to the floor generators. The zones and the grid path are read from the driver at each
 * call, not at installation, so the driver may receive them later. The spawned objects are not
 * returned; they are reached through their zones.
 */
#include "floor/floor_spawners.h"

#include "floor/floor_generators.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "floor/zone_order.h"
#include "maps/map_load_manager.h"
#include "maps/map_spawners.h"

namespace {

// The kitchen of a make or indirect-make zone's configuration.
ZoneBase* KitchenOf(MapLoadManager& driver, const ZoneBaseStats* zone) {
  // Null means either that the zone is no kitchen or that the scene lacks that kitchen; callers
  // treat both as nothing to spawn.
  if (dynamic_cast<const ZoneMakeStats*>(zone)) return driver.zoneMake;
  if (dynamic_cast<const ZoneMakeIndirStats*>(zone)) return driver.zoneMakeIndir;
  return nullptr;
}

}  // namespace

void InstallFloorKinds(MapSpawners& s) {
  s.guest = [](const SpawnContext& c, const CustomGuestStats& stats) {
    if (c.driver.zoneOrder) GenerateGuest(stats, *c.driver.zoneOrder);
  };
  s.orderPos = [](const SpawnContext& c, const OrderPosStats& stats) {
    if (c.driver.zoneOrder) GenerateOrderPos(stats, *c.driver.zoneOrder, {c.driver.gridPath});
  };
  s.orderPosGroup = [](const SpawnContext& c, const OrderPosGroupStats& stats) {
    if (c.driver.zoneOrder) {
      GenerateOrderPosGroup(stats, *c.driver.zoneOrder, {c.driver.gridPath});
    }
  };
  s.staff = [](const SpawnContext& c, const CustomStaffStats& stats) {
    if (ZoneBase* kitchen = KitchenOf(c.driver, c.zone)) GenerateStaff(stats, *kitchen);
  };
  s.staffPartTime = [](const SpawnContext& c, const CustomStaffPartTimeStats& stats) {
    if (ZoneBase* kitchen = KitchenOf(c.driver, c.zone)) GenerateStaffPartTime(stats, *kitchen);
  };
  s.orderTablePos = [](const SpawnContext& c, const OrderTablePosStats& stats) {
    if (c.driver.zoneMakeIndir) {
      GenerateOrderTablePos(stats, *c.driver.zoneMakeIndir, {c.driver.gridPath});
    }
  };
  // Makes the same choice as KitchenOf, but converts from the concrete zone types, since the
  // caller needs the task interface and not a ZoneBase.
  s.makeTaskZone = [](MapLoadManager& driver, const ZoneBaseStats* zone) -> IMakeTaskZone* {
    if (dynamic_cast<const ZoneMakeStats*>(zone)) return driver.zoneMake;
    if (dynamic_cast<const ZoneMakeIndirStats*>(zone)) return driver.zoneMakeIndir;
    return nullptr;
  };
}
