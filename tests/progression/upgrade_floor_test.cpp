// Map upgrades bought in the list reach the floor: waiters, seats, tables by their seat count and
// waiter speed, at once and again after the game is started anew (the replay at map start).

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "floor/floor_fixture.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "production/upgrade_machine_btn.h"
#include "progression/upgrade_element.h"
#include "progression/upgrade_popup.h"
#include "progression/upgrade_templates.h"

namespace {

// The fixture map's list: 0 two tables of four seats, 1 a waiter, 2 a seat, 3 waiter speed x1.5.
// Its tables seat 2, 4, 2, 4 and 4 guests in list order.
constexpr int kTables = 0, kWaiter = 1, kSeat = 2, kSpeed = 3;

class UpgradeFloorTest : public floor_test::FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    RegisterUpgradeTemplates();
  }
  // The map spawned and started as the load does it, with the upgrade list in the scene.
  void Load() {
    LoadDiner("maps/upgrade_diner");
    {
      platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
      popup_ = platform::Instantiate(kUpgradePopupTemplate, platform::ui::ScreenCanvas("Canvas"))
                   ->GetComponent<UpgradePopup>();
    }
    StartGame();
  }
  void Buy(int index) { popup_->rows[static_cast<size_t>(index)]->_upgradeBtn->OnClickUp(); }
  std::vector<bool> TablesOpen() const {
    std::vector<bool> open;
    for (OrderPosGroup* group : groups_) open.push_back(group->IsUnlock());
    return open;
  }
  float WaiterSpeed() const { return Staff("Waiter 1")->upgradeCustomerSpeedRate; }
  // Rebuilds the play scene on the saved data, as a new start of the game does.
  void StartAgain() {
    DataManager::Instance().SaveLocalData();
    Restart();
    guests_.clear();
    seats_.clear();
    groups_.clear();
    passTables_.clear();
    staff_.clear();
    partTimers_.clear();
    machineTemps_.clear();
    FloorTest::SetUp();
    RegisterUpgradeTemplates();
    Load();
  }

  UpgradePopup* popup_ = nullptr;
};

TEST_F(UpgradeFloorTest, BoughtUpgradesShowOnTheFloorAtOnceAndAfterARestart) {
  Load();
  ASSERT_EQ(groups_.size(), 5u);
  Number gold;
  gold.SetupData(1000);
  levelData_->AddGold(gold);
  CustomStaffNormal* waiter = Staff("Waiter 3");
  ASSERT_FALSE(waiter->IsUnlock());
  ASSERT_FALSE(seats_[3]->IsUnLock());

  for (int index : {kTables, kWaiter, kSeat, kSpeed}) Buy(index);
  EXPECT_EQ(TablesOpen(), (std::vector<bool>{false, true, false, true, false}))
      << "the first two tables of four seats, skipping the others";
  EXPECT_TRUE(waiter->IsShowUnbox()) << "a new waiter arrives in a box";
  EXPECT_TRUE(seats_[3]->IsUnLock());
  EXPECT_FLOAT_EQ(WaiterSpeed(), 1.5f);
  EXPECT_EQ(levelData_->gold.IntValue(), 600);
  waiter->CallBack_ClickUnbox();
  StepSeconds(1);
  EXPECT_TRUE(waiter->IsUnlock());

  StartAgain();
  EXPECT_EQ(TablesOpen(), (std::vector<bool>{false, true, false, true, false}));
  EXPECT_TRUE(Staff("Waiter 3")->IsUnlock()) << "opened before: no box the second time";
  EXPECT_TRUE(seats_[3]->IsUnLock());
  EXPECT_FLOAT_EQ(WaiterSpeed(), 1.5f) << "rebuilt from neutral, not compounded";
  EXPECT_EQ(levelData_->gold.IntValue(), 600);
}

}  // namespace
