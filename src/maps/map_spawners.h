#pragma once
// What the map load does for each kind of map object. The driver decides the order and the
// timing (one generator per configured element, three frames apart); each subsystem that owns a
// kind (tutorial, floor characters and positions, production, conveyor) fills its slot with the
// function that builds and wires one object. A kind whose slot is empty still takes its place
// in the schedule, so the timing of INIT does not depend on which subsystems are built.
//
// The process-wide table (Installed) is filled by the play scene's registration, the one place
// that knows every subsystem, and copied into each MapLoadManager when it is created; tests give
// a driver its own table.

#include <functional>
#include <string>

#include "maps/custom_stats.h"
#include "maps/map_stats.h"
#include "maps/position_stats.h"
#include "maps/product_machine_stats.h"
#include "maps/tutorial_stats.h"
#include "maps/zone_stats.h"

class IMakeTaskZone;
class MapLoadManager;
class ProductMachine;

// One spawned machine with the configuration it was made from; conveyor staff find their
// machine through these.
struct ProductMachineTemp {
  const ProductMachineStats* machineStats = nullptr;
  ProductMachine* productMachine = nullptr;
};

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

  // Hands the map and its saved record to whoever reads them during the spawn; runs once, when
  // the map is resolved and before anything is spawned.
  std::function<void(MapLoadManager&)> bindMap;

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

  // The scene's kitchen whose staff work a line of this zone; null when the scene has none.
  // Answered by the floor, asked by production.
  std::function<IMakeTaskZone*(MapLoadManager&, const ZoneBaseStats*)> makeTaskZone;

  // Points each conveyor cook at its spawned machine, once every object exists.
  std::function<void(MapLoadManager&)> updateConveyor;

  // The table new drivers start from; empty until the play scene's registration fills it with
  // each subsystem's installer.
  static MapSpawners& Installed();
  // The kinds the map package can build on its own: floor, decoration and interface panels.
  static void InstallMapKinds(MapSpawners& spawners);
};
