#pragma once
// A play scene's floor on the test catalogue: the production fixture (save store, registry,
// path finder, content) plus the floor's templates and its three zones, and the fixture map
// "maps/diner" spawned into them as the map load does. Lines start open with every machine
// unboxed, so guests order at once.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "floor/custom_guest.h"
#include "floor/custom_staff_normal.h"
#include "floor/custom_staff_part_time.h"
#include "floor/floor_generators.h"
#include "floor/floor_templates.h"
#include "floor/order_pos.h"
#include "floor/order_pos_group.h"
#include "floor/order_table_pos.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "floor/zone_order.h"
#include "platform/skeleton_data.h"
#include "production/production_fixture.h"

namespace floor_test {

class FloorTest : public production_test::ProductionTest {
 protected:
  static constexpr int kMapIndex = 3;

  void SetUp() override {
    ProductionTest::SetUp();
    // The looks live with the shipped assets; loading them once caches them by name.
    const std::filesystem::path content = platform::Resources::Root();
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(SNACKBAR_TEST_ASSETS) / "skeletons")) {
      const std::string look = file.path().stem().string();
      if (look != "human_motions") platform::SkeletonData::Load("skeletons/" + look);
    }
    platform::SkeletonData::Load("skeletons/box.json");
    platform::Resources::SetRoot(content);
    RegisterFloorTemplates();
    zoneOrder_ = platform::CreateGameObject("ZoneOrder")->AddComponent<ZoneOrder>();
    zoneMake_ = platform::CreateGameObject("ZoneMake")->AddComponent<ZoneMake>();
    zoneIndir_ = platform::CreateGameObject("ZoneMakeIndir")->AddComponent<ZoneMakeIndir>();
    zoneOrder_->makeZone = zoneMake_;
    zoneIndir_->makeZone = zoneMake_;
    registry_->zoneMake = zoneMake_;
  }

  // Loads the fixture map, binds it and spawns every floor object and product line in load
  // order. Nothing is started yet.
  MapStats& LoadDiner(const std::string& mapName = "maps/diner") {
    map_ = MapStats::Load(mapName);
    map_->levelData = &Data().GetLevelData(kMapIndex);
    registry_->BindMap(map_.get(), kMapIndex);
    levelData_ = map_->levelData;
    SpawnedFloor spawned = SpawnMapFloor(*map_, {zoneOrder_, zoneMake_, zoneIndir_},
                                         {registry_, gridPath_, &machineTemps_});
    guests_ = spawned.guests;
    seats_ = spawned.orderPos;
    groups_ = spawned.groups;
    passTables_ = spawned.passTables;
    staff_ = spawned.staff;
    partTimers_ = spawned.partTimers;
    for (ProductMachineLevel* line : registry_->machineLevels) {
      ProductMachineData& record =
          levelData_->GetProductMachineData(line->productStats->ProductType());
      record.level = 0;
      for (ProductMachine* machine : line->productMachines) {
        record.machineUnboxs.push_back(machine->levelUnlock);
      }
    }
    return *map_;
  }

  CustomStaffNormal* Staff(const std::string& name) const {
    for (CustomStaffNormal* s : staff_) {
      if (s->gameObject()->name() == name) return s;
    }
    return nullptr;
  }

  std::unique_ptr<MapStats> map_;
  LevelData* levelData_ = nullptr;
  ZoneOrder* zoneOrder_ = nullptr;
  ZoneMake* zoneMake_ = nullptr;
  ZoneMakeIndir* zoneIndir_ = nullptr;
  std::vector<CustomGuest*> guests_;
  std::vector<OrderPos*> seats_;  // single positions, spawn order
  std::vector<OrderPosGroup*> groups_;
  std::vector<OrderTablePos*> passTables_;
  std::vector<CustomStaffNormal*> staff_;
  std::vector<CustomStaffPartTime*> partTimers_;
};

}  // namespace floor_test
