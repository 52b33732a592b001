#pragma once
// What the map load does for each kind of map object. The driver decides the order and the
// timing (one generator per configured element, three frames apart); each subsystem that owns a
// kind (tutorial, floor characters and positions, production, conveyor) fills its slot with the
// function that builds and wires one object. A kind whose slot is empty still takes its place
// in the schedule, so the timing of INIT does not depend on which subsystems are built.
//
// The process-wide table (Installed) is copied into each MapLoadManager when it is created;
// tests give a driver its own table.

#include <functional>
#include <string>

#include "maps/custom_stats.h"
#include "maps/map_stats.h"
#include "maps/position_stats.h"
#include "maps/product_machine_stats.h"
#include "maps/tutorial_stats.h"
#include "maps/zone_stats.h"

class MapLoadManager;

// Where one spawn happens: the driver, the zone being loaded (null outside the zones) and the
// element's index in its own list.
struct SpawnContext {
  MapLoadManager& driver;
  const ZoneBaseStats* zone = nullptr;
  int index = 0;
};

struct MapSpawners {
  template <class Stats>
  using Hook = std::function<void(const SpawnContext&, const Stats&)>;

  Hook<TutorialStats> tutorialStage;      // a played stage of levelConfigStats.tutorialStats
  Hook<TutorialStats> tutorialAutoStage;  // a stage that arms itself
  // Orders the tutorial manager's played stages by `stage`; runs once, at registration.
  std::function<void(MapLoadManager&)> sortTutorialStages;

  Hook<CustomGuestStats> guest;
  Hook<CustomGuestConveyorStats> guestConveyor;
  Hook<OrderPosStats> orderPos;
  Hook<OrderPosGroupStats> orderPosGroup;
  // A product line with its machines; the context's zone is the make, indirect or conveyor zone.
  Hook<ProductMachineLevelStats> productMachineLevel;
  Hook<CustomStaffStats> staff;
  Hook<CustomStaffPartTimeStats> staffPartTime;
  Hook<OrderTablePosStats> orderTablePos;
  Hook<CustomStaffConveyorStats> staffConveyor;
  Hook<CashierPosStats> cashierPos;

  Hook<MapEnvironmentStats> mapEnvironment;
  Hook<MapStats> floor;
  // Hands the belt path to the conveyor manager, at registration.
  std::function<void(MapLoadManager&, const ConveyorManagerStats&)> conveyorManager;
  Hook<ConveyorManagerStats> conveyorObject;  // the context's index is the slot number
  Hook<std::string> canvasPanel;              // the panel's template name

  // Points each conveyor cook at its spawned machine, once every object exists.
  std::function<void(MapLoadManager&)> updateConveyor;

  // The table new drivers start from. Filled by each subsystem's installer at start-up.
  static MapSpawners& Installed();
  // The kinds the map package can build on its own: floor, decoration and interface panels.
  static void InstallMapKinds(MapSpawners& spawners);
};
