// One headless frame of a busy restaurant: 20 guests at 20 seats, 7 waiters and a chef, 12
// machines in two kitchens, every character walking, waiting or cooking. The map is run for a
// minute of game time first so the frame measured is the steady state of service, then each
// iteration is one 1/60 s engine step (order matching, dispatch, walks, waits, figures).
// "sim_s_per_s" is simulated seconds per real second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "data/level_data.h"
#include "floor/custom_guest.h"
#include "floor/custom_staff_normal.h"
#include "floor/floor_generators.h"
#include "floor/floor_templates.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "floor/zone_order.h"
#include "grid/grid.h"
#include "grid/grid_path.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/skeleton_data.h"
#include "platform/templates.h"
#include "production/product_generators.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/product_templates.h"
#include "scenes/reset_game_state.h"

namespace {

// Walks between the left and right walls for ever.
void Pace(CustomBase* c) {
  GridObject* here = c->CurrentCell();
  const float x = here && here->x < 6 ? 11.f : 0.f;
  const float y = here ? static_cast<float>(here->y) : 0.f;
  c->DOMovePath(CustomBase::CellAt({x, y == 3 || y == 5 || y == 12 ? 7.f : y}), Pace);
}

struct BusyFloor {
  std::unique_ptr<MapStats> map;
  LevelData levelData{0};
  std::vector<ProductMachineTemp> machineTemps;
  SpawnedFloor spawned;
  // The benches that run after this one load the shipped assets from the default root.
  const std::filesystem::path savedRoot = platform::Resources::Root();

  BusyFloor() {
    const std::filesystem::path fixtures = SNACKBAR_BENCH_FIXTURES;
    ResetGameState();
    platform::Resources::SetRoot(fixtures / "events");
    GameManager::Instance();
    // The looks live with the shipped assets; once loaded they are cached by name.
    platform::Resources::SetRoot(fixtures.parent_path().parent_path() / "assets");
    for (const char* look :
         {"our_town_guest_1", "our_town_guest_2", "our_town_guest_3", "our_town_guest_4",
          "our_town_guest_5", "our_town_guest_6", "our_town_guest_7", "our_town_waiter_1",
          "our_town_waiter_2", "our_town_chef", "our_town_helper"}) {
      platform::SkeletonData::Load(std::string("skeletons/") + look);
    }
    platform::SkeletonData::Load("skeletons/box.json");
    platform::Resources::SetRoot(fixtures / "content");
    RegisterProductTemplates();
    RegisterFloorTemplates();
    auto* registry = platform::CreateGameObject("ProductManager")->AddComponent<ProductManager>();
    auto* gridPath = platform::CreateGameObject("GridPath")->AddComponent<GridPath>();
    gridPath->girdSize = {static_cast<float>(Grid::Instance().Width()),
                          static_cast<float>(Grid::Instance().Height())};
    auto* order = platform::CreateGameObject("ZoneOrder")->AddComponent<ZoneOrder>();
    auto* make = platform::CreateGameObject("ZoneMake")->AddComponent<ZoneMake>();
    auto* indir = platform::CreateGameObject("ZoneMakeIndir")->AddComponent<ZoneMakeIndir>();
    order->makeZone = make;
    registry->zoneMake = make;
    map = MapStats::Load("maps/diner_busy");
    map->levelData = &levelData;
    registry->BindMap(map.get(), 0);
    spawned = SpawnMapFloor(*map, {order, make, indir}, {registry, gridPath, &machineTemps});
    for (ProductMachineLevel* line : registry->machineLevels) {
      ProductMachineData& record =
          levelData.GetProductMachineData(line->productStats->ProductType());
      record.level = 0;
      record.machineUnboxs.push_back(0);
    }
    for (auto type : {EventNameType::INIT, EventNameType::INIT_DONE, EventNameType::START_GAME}) {
      GameManager::Instance().GetEvent<VoidEventChannel>(type)->RaiseEvent();
    }
    for (int frame = 0; frame < 60 * 60; ++frame) platform::Engine::Instance().Step(1.f / 60.f);
  }

  ~BusyFloor() {
    ResetGameState();
    platform::Resources::SetRoot(savedRoot);
  }

  std::vector<CustomBase*> Characters() const {
    std::vector<CustomBase*> all(spawned.guests.begin(), spawned.guests.end());
    all.insert(all.end(), spawned.staff.begin(), spawned.staff.end());
    return all;
  }
  // Characters walking in an average frame, sampled over ten seconds (not timed).
  double Walkers(platform::Engine& engine) const {
    double walking = 0;
    for (int frame = 0; frame < 600; ++frame) {
      engine.Step(1.f / 60.f);
      for (CustomBase* c : Characters()) walking += c->IsMoving();
    }
    return walking / 600.0;
  }
};

// Frames per second, and the game seconds they simulate per real second.
void CountFrames(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations());
  state.counters["sim_s_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                     benchmark::Counter::kIsRate);
}

void BM_BusyFloorFrame(benchmark::State& state) {
  BusyFloor floor;
  if (floor.levelData.gold.Compare(0) <= 0) {
    state.SkipWithError("the busy map sold nothing in its first minute");
    return;
  }
  platform::Engine& engine = platform::Engine::Instance();
  state.counters["walking"] = floor.Walkers(engine);
  for (auto _ : state) engine.Step(1.f / 60.f);
  CountFrames(state);
}
BENCHMARK(BM_BusyFloorFrame)->Unit(benchmark::kMicrosecond);

// The same floor with nobody waiting: every guest and staff member walks back and forth
// across the room, while the order matching and dispatch run as usual.
void BM_AllWalkingFrame(benchmark::State& state) {
  BusyFloor floor;
  for (CustomBase* c : floor.Characters()) Pace(c);
  platform::Engine& engine = platform::Engine::Instance();
  state.counters["walking"] = floor.Walkers(engine);
  for (auto _ : state) engine.Step(1.f / 60.f);
  CountFrames(state);
}
BENCHMARK(BM_AllWalkingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
