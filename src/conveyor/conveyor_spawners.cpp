/*
 * Fills the load driver's table with functions that turn the belt's stats into objects. Guests and
 * cooks share SpawnFigure and then join the order zone or the conveyor zone, while slots are
 * collected by the manager. The cook-to-machine step must run after both cooks and machines are
 * spawned, as it matches the two by their stats.
 */
#include "conveyor/conveyor_spawners.h"

#include "common/animation_spine_controller.h"
#include "conveyor/conveyor_manager.h"
#include "conveyor/conveyor_object.h"
#include "conveyor/custom_guest_conveyor.h"
#include "conveyor/custom_staff_conveyor.h"
#include "conveyor/zone_conveyor.h"
#include "floor/floor_generators.h"
#include "floor/zone_order.h"
#include "maps/map_load_manager.h"
#include "maps/map_spawners.h"
#include "maps/spawn_body.h"
#include "platform/skeleton_animation.h"

namespace {

// Spawns the body under the zone's object and fills in what guests and cooks share. The animation
// controller is set up only if a look is named and its skeleton initializes, and SetupDefaultPos
// comes after defaultPosition has been assigned.
template <class T>
T* SpawnFigure(BodyType kind, const CustomBaseStats& stats, ZoneBase& zone) {
  T* custom = SpawnBodyComponent<T>(kind, zone.gameObject());
  custom->gameObject()->SetName(stats.name);
  custom->myZone = &zone;
  custom->defaultPosition = stats.defaultPosition;
  if (platform::SkeletonAnimation* figure = custom->skeletonAnimation) {
    figure->skeletonDataAsset = stats.skeletonDataAssets;
    figure->transform()->SetLocalScale({stats.skinScale.x, stats.skinScale.y, 0.f});
    if (!stats.skeletonDataAssets.empty() && figure->Initialize(true) &&
        custom->animationSpineController) {
      custom->animationSpineController->InitValue(custom);
    }
  }
  custom->SetupDefaultPos();
  return custom;
}

}  // namespace

void InstallConveyorKinds(MapSpawners& s) {
  s.guestConveyor = [](const SpawnContext& c, const CustomGuestConveyorStats& stats) {
    if (!c.driver.zoneOrder) return;
    auto* guest = SpawnFigure<CustomGuestConveyor>(BodyType::CUSTOM_GUEST_CONVEYOR, stats,
                                                   *c.driver.zoneOrder);
    guest->outPos = stats.outPos;
    c.driver.zoneOrder->AddCustom(guest);
  };
  s.staffConveyor = [](const SpawnContext& c, const CustomStaffConveyorStats& stats) {
    ZoneConveyor* zone = c.driver.zoneConveyor;
    if (!zone) return;
    auto* staff = SpawnFigure<CustomStaffConveyor>(BodyType::CUSTOM_STAFF_CONVEYOR, stats, *zone);
    staff->myMachineStats = stats.myMachine;
    // Applied after SpawnFigure has returned, so nothing in the shared setup can overwrite the
    // placement from the layout.
    stats.bTransform.ConvertToTrans(staff->gameObject()->transform());
    zone->AddCustom(staff);
  };
  s.cashierPos = [](const SpawnContext& c, const CashierPosStats& stats) {
    if (ZoneConveyor* zone = c.driver.zoneConveyor) {
      GenerateCashierPos(stats, zone->gameObject(), zone->cashierPos);
    }
  };
  s.conveyorManager = [](MapLoadManager& driver, const ConveyorManagerStats& stats) {
    if (driver.conveyorManager) driver.conveyorManager->dataPos = stats.dataPos;
  };
  s.conveyorObject = [](const SpawnContext& c, const ConveyorManagerStats& stats) {
    ConveyorManager* belt = c.driver.conveyorManager;
    // Slots take every second point: with 20 points, index 9 stands on point 18 and index 10 is
    // skipped. StartConveyorManager works out the same point from the position in conveyorObjects,
    // so slots must be spawned in index order.
    const size_t point = 2 * static_cast<size_t>(c.index);
    if (!belt || point >= stats.dataPos.size()) return;
    auto* slot = SpawnBodyComponent<ConveyorObject>(BodyType::CONVEYOR_OBJECT, belt->gameObject());
    slot->gameObject()->SetName("Conveyor Object " + std::to_string(c.index));
    slot->gameObject()->transform().SetPosition(stats.dataPos[point]);
    belt->conveyorObjects.push_back(slot);
  };
  s.updateConveyor = [](MapLoadManager& driver) {
    if (!driver.zoneConveyor) return;
    for (CustomBase* custom : driver.zoneConveyor->CustomBases()) {
      auto* staff = dynamic_cast<CustomStaffConveyor*>(custom);
      if (!staff) continue;
      for (const ProductMachineTemp& temp : driver.machineTemps) {
        // The first machine with the cook's stats wins. A cook without a match keeps myMachine
        // unchanged; while that is null, the manager gives the cook no task.
        if (temp.machineStats == staff->myMachineStats) {
          staff->myMachine = temp.productMachine;
          break;
        }
      }
    }
  };
}
