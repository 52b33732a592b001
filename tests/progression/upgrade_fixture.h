#pragma once
// Map upgrades on the test catalogue: the production fixture (save store, registry, content)
// with a hand-made catalogue bound as the current map, and a recorder of UPGRADE_MAP_UNLOCK.

#include <memory>
#include <vector>

#include "core/list_event_channel.h"
#include "data/level_data.h"
#include "maps/upgrade_element_stats.h"
#include "production/production_fixture.h"

namespace upgrade_test {

inline Number Gold(double amount) {
  Number n;
  n.SetupData(static_cast<float>(amount));
  return n;
}

class UpgradeTest : public production_test::ProductionTest {
 protected:
  // A map of `count` waiter upgrades priced 100, 200, ... gold, bound at `mapIndex` (group 0).
  MapStats& BindCatalogue(int count, int mapIndex) {
    // Objects of an earlier case may still hold the previous map.
    if (map_) earlierMaps_.push_back(std::move(map_));
    map_ = std::make_unique<MapStats>();
    for (int i = 0; i < count; ++i) {
      auto u = std::make_unique<UpgradeWaiter>();
      u->_goldCost = Gold(100.0 * (i + 1));
      u->_icon = "waiter";
      u->_description = "waiter";
      map_->upgradeElmentsList.push_back(std::move(u));
    }
    map_->levelData = &Data().GetLevelData(mapIndex);
    registry_->BindMap(map_.get(), mapIndex);
    return *map_;
  }
  LevelData& Level() { return *map_->levelData; }

  // Every UPGRADE_MAP_UNLOCK raised from now on, in order.
  std::vector<int>& RecordUnlocks() {
    GameManager::Instance().RegisterEvent(
        EventNameType::UPGRADE_MAP_UNLOCK,
        IntEventChannel::ListenerType::Bind(&unlocks_, 0,
                                            [this](std::int32_t i) { unlocks_.push_back(i); }));
    return unlocks_;
  }

  std::unique_ptr<MapStats> map_;
  std::vector<std::unique_ptr<MapStats>> earlierMaps_;
  std::vector<int> unlocks_;
};

}  // namespace upgrade_test
