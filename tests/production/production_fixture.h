#pragma once
// A play scene's production on the test catalogue: a save store on a temporary folder with a
// manual clock, the event registry of the event fixtures, the content fixtures (catalogue,
// products, floor) and the product templates, with a registry bound to a map's record.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "data/save_store_fixture.h"
#include "grid/grid.h"
#include "grid/grid_path.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/templates.h"
#include "production/make_task_zone.h"
#include "production/product_generators.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/product_templates.h"

namespace production_test {

// A zone that records the make tasks it is given.
class RecordingZone : public IMakeTaskZone {
 public:
  struct Task {
    ProductMachine* machine;
    std::shared_ptr<ProductOrderInfor> order;
    IMakeTaskZone* zoneMake;
  };
  bool freeStaff = true;
  std::vector<Task> tasks;

  bool HasCustomAvailable() const override { return freeStaff; }
  void AddMakeTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                   IMakeTaskZone* zoneMake) override {
    tasks.push_back({machine, std::move(order), zoneMake});
  }
};

class ProductionTest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "events");
    GameManager::Instance();
    platform::Resources::SetRoot(std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "content");
    RegisterProductTemplates();
    registry_ = platform::CreateGameObject("ProductManager")->AddComponent<ProductManager>();
    gridPath_ = platform::CreateGameObject("GridPath")->AddComponent<GridPath>();
    gridPath_->girdSize = {static_cast<float>(Grid::Instance().Width()),
                           static_cast<float>(Grid::Instance().Height())};
  }

  void TearDown() override {
    SaveStoreTest::TearDown();
    platform::Resources::SetRoot(oldRoot_);
  }

  // Binds the registry to a catalogue map (level id = map index on group 0) and its record.
  MapStats& BindMap(const std::string& mapName, int mapIndex) {
    MapStats& map = *MapManager::Instance().Maps().at(mapName);
    map.levelData = &Data().GetLevelData(mapIndex);
    registry_->BindMap(&map, mapIndex);
    return map;
  }

  // Spawns every product line of the map's zones, as the load does, each for `zone`.
  std::vector<ProductMachineLevel*> SpawnLines(const MapStats& map, IMakeTaskZone* zone) {
    std::vector<ProductMachineLevel*> lines;
    ProductSpawnContext context{registry_, gridPath_, &machineTemps_};
    for (const auto& zoneStats : map.zoneBaseStats) {
      const auto* list = ProductLinesOf(zoneStats.get());
      if (!list) continue;
      for (const ProductMachineLevelStats& stats : *list) {
        lines.push_back(GenerateProductMachineLevel(stats, zone, context));
      }
    }
    return lines;
  }

  static void Raise(EventNameType type) {
    GameManager::Instance().GetEvent<VoidEventChannel>(type)->RaiseEvent();
  }
  static void RaiseUpgrade(int index) {
    GameManager::Instance()
        .GetEvent<IntEventChannel>(EventNameType::UPGRADE_MAP_UNLOCK)
        ->RaiseEvent(index);
  }
  // INIT, INIT_DONE and START_GAME as the load raises them.
  void StartGame() {
    Raise(EventNameType::INIT);
    Raise(EventNameType::INIT_DONE);
    Raise(EventNameType::START_GAME);
  }
  // Counts raises of a registry event.
  int* Count(EventNameType type) {
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    GameManager::Instance().RegisterEvent(
        type,
        VoidEventChannel::ListenerType::Bind(counter.get(), 0, [c = counter.get()] { ++*c; }));
    return counter.get();
  }

  ProductManager* registry_ = nullptr;
  GridPath* gridPath_ = nullptr;
  std::vector<ProductMachineTemp> machineTemps_;

 private:
  std::filesystem::path oldRoot_;
  std::vector<std::shared_ptr<int>> counters_;
};

}  // namespace production_test
