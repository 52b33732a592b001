// Zones: dispatch order and timing, the order task's place in the queue, and the unlocks bought
// in the upgrade screen (positions, table groups, staff, staff speed).

#include <gtest/gtest.h>

#include "data/level_data.h"
#include "floor/floor_fixture.h"
#include "floor/task_base.h"
#include "production/box.h"
#include "support/vibration_recorder.h"

namespace floor_test {
namespace {

// Upgrades of the diner, by index in its list.
constexpr int kUpgradeWaiter = 0, kUpgradeGuest = 1, kUpgradeTableGroup = 2,
              kUpgradeWaiterSpeed = 3, kUpgradeChefSpeed = 4;

// The counts and lookups here read the zones' live lists, so each check sees the state after the
// last stepped frame or raised upgrade.
class ZoneTest : public FloorTest {
 protected:
  // Counts guests still waiting at home: the number falls by one with each guest sent out, so the
  // tests read dispatches from it without following anyone's walk.
  int FreeGuests() const { return static_cast<int>(zoneOrder_->CustomAvailables().size()); }
  static bool Contains(const std::vector<OrderPos*>& list, const OrderPos* pos) {
    return std::find(list.begin(), list.end(), pos) != list.end();
  }
  static bool Contains(const std::vector<CustomBase*>& list, const CustomBase* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  }
};

// A task that only records who took it.
class NoteTask : public TaskBase {
 public:
  // The log is kept by reference, so the vector has to outlive each frame in which the queue may
  // still run the task.
  NoteTask(bool order, int id, std::vector<int>& log) : order_(order), id_(id), log_(log) {}
  bool IsOrderTask() const override { return order_; }
  // The character is ignored; the order of ids in the log is the order in which the queue handed
  // tasks out.
  void DoTask(CustomBase*) override { log_.push_back(id_); }

 private:
  bool order_;
  int id_;
  std::vector<int>& log_;
};

// The checks fall at one frame, then about 0.9 s, 1.1 s and 4.1 s. That brackets the second
// dispatch between 0.9 and 1.1 s, and leaves ample time for a fourth guest, who must not come
// since all three seats are taken.
TEST_F(ZoneTest, GuestsLeaveHomeOneASecondAndOnlyForFreePositions) {
  LoadDiner();  // six guests, three open seats
  StartGame();
  StepFrames(1);
  EXPECT_EQ(FreeGuests(), 5) << "the first dispatch is on the first frame";
  StepSeconds(0.9);
  EXPECT_EQ(FreeGuests(), 5);
  StepSeconds(0.2);
  EXPECT_EQ(FreeGuests(), 4);
  StepSeconds(3);
  EXPECT_EQ(FreeGuests(), 3) << "three seats, three guests out; the rest stay home";
  EXPECT_TRUE(zoneOrder_->availableOrderPosList.empty());
}

// Five seconds use up the three open seats, so the guest counted at the end can only be due to the
// seat handed back. The wait of 1.05 s is just over one dispatch interval, whatever point the
// timer had reached.
TEST_F(ZoneTest, AFreedPositionTakesTheNextGuestWithinASecond) {
  LoadDiner();
  StartGame();
  StepSeconds(5);
  ASSERT_EQ(FreeGuests(), 3);
  zoneOrder_->AddAvailableOrderPos(seats_[0]);
  StepSeconds(1.05);
  EXPECT_EQ(FreeGuests(), 2);
}

// Tasks are queued before the start, while no waiter can take them yet. The cooking tasks 1, 2 and
// 3 are in first, then order task 10 goes ahead of them and 20 ahead of 10.
TEST_F(ZoneTest, OrderTasksJumpTheQueueNewestFirst) {
  LoadDiner();
  std::vector<int> taken;
  for (int cook = 1; cook <= 3; ++cook) {
    zoneMake_->AddTask(std::make_shared<NoteTask>(false, cook, taken));
  }
  zoneMake_->AddTask(std::make_shared<NoteTask>(true, 10, taken));
  zoneMake_->AddTask(std::make_shared<NoteTask>(true, 20, taken));
  StartGame();  // the two open waiters become free
  // With no position to offer, no guest leaves home, so no guest can add a task of its own to the
  // queue under test.
  zoneOrder_->availableOrderPosList.clear();
  StepFrames(1);
  StepFrames(1);
  EXPECT_EQ(taken, (std::vector<int>{20, 10})) << "one task a frame, order tasks first";
  // Five were queued and two taken, so the three cooking tasks must still be waiting.
  ASSERT_EQ(zoneMake_->tasks.size(), 3u);
}

// The queue serves the free character next in line and does not look past it. The first one is
// switched off, the task stays put for three frames although another waiter is free, and it goes
// out on the first frame after the switch back.
TEST_F(ZoneTest, AnInactiveFreeCharacterHoldsTheQueue) {
  LoadDiner();
  std::vector<int> taken;
  StartGame();
  zoneOrder_->availableOrderPosList.clear();
  CustomBase* first = zoneMake_->GetCustomAvailable();
  first->gameObject()->SetActive(false);
  zoneMake_->AddTask(std::make_shared<NoteTask>(false, 1, taken));
  StepFrames(3);
  EXPECT_TRUE(taken.empty()) << "the second free waiter does not take it either";
  first->gameObject()->SetActive(true);
  StepFrames(1);
  EXPECT_EQ(taken, std::vector<int>{1});
}

// Shows that the upgrade counts only the positions it opens. The group seat is first in the list
// and is skipped without using up one of the two, so the second and third entries open and the
// fourth stays locked.
TEST_F(ZoneTest, UpgradeGuestOpensLockedSinglePositionsInSpawnOrderButNoSeatOfAGroup) {
  // Three locked single positions with a group seat between them.
  MapStats map;
  auto upgrade = std::make_unique<UpgradeGuest>();
  upgrade->numberCustomer = 2;
  map.upgradeElmentsList.push_back(std::move(upgrade));
  map.levelData = &Data().GetLevelData(kMapIndex);
  // The registry is given the address of a local map, so the map has to live until the upgrade has
  // been raised. Index 0 below is the entry in this map's own list, not one of the diner's
  // upgrades.
  registry_->BindMap(&map, kMapIndex);
  std::vector<OrderPos*> positions;
  for (bool group : {true, false, false, false}) {
    auto* pos = platform::CreateGameObject("Pos")->AddComponent<OrderPos>();
    pos->_isGroup = group;
    zoneOrder_->AddOrderPos(pos);
    positions.push_back(pos);
  }
  RaiseUpgrade(0);
  EXPECT_FALSE(positions[0]->IsUnLock());
  EXPECT_TRUE(positions[1]->IsUnLock());
  EXPECT_TRUE(positions[2]->IsUnLock());
  EXPECT_FALSE(positions[3]->IsUnLock());
  // Compares the whole list, so the order in which positions are offered to guests counts as well
  // as which ones are there.
  EXPECT_EQ(zoneOrder_->availableOrderPosList,
            (std::vector<OrderPos*>{positions[1], positions[2]}));
}

TEST_F(ZoneTest, ABoughtTableGroupShowsItsBoxAndOpensItsSeatsOnceWhenTapped) {
  LoadDiner();
  StartGame();
  OrderPosGroup* table = groups_[0];
  RaiseUpgrade(kUpgradeTableGroup);
  EXPECT_TRUE(table->boxAnimation->gameObject()->activeSelf());
  EXPECT_FALSE(Contains(zoneOrder_->availableOrderPosList, table->orderPos[0]));

  // Buying the upgrade may have set the flag, so it is cleared here to make the check below speak
  // for the tap alone.
  DataManager::Instance().SetIsDataChange(false);
  table->PlayAnimationOpen();
  EXPECT_TRUE(levelData_->IsOrderPosGroupUnbox(0)) << "recorded at the tap, before the delay";
  EXPECT_FALSE(DataManager::Instance().IsDataChange());
  EXPECT_FALSE(Contains(zoneOrder_->availableOrderPosList, table->orderPos[0]));
  // Longer than the opening delay; the seats are still unlisted right after the tap and must be
  // listed by now.
  StepSeconds(0.6);
  for (OrderPos* seat : table->orderPos) {
    EXPECT_TRUE(seat->IsUnLock());
    // Counts entries instead of asking for presence, because a seat listed twice could be given to
    // two guests.
    EXPECT_EQ(std::count(zoneOrder_->availableOrderPosList.begin(),
                         zoneOrder_->availableOrderPosList.end(), seat),
              1);
    EXPECT_EQ(seat->baseInfo, table) << "merged seats show on the table";
  }
  table->CheckUnlock();  // replayed or bought again: the seats are not listed twice
  EXPECT_EQ(std::count(zoneOrder_->availableOrderPosList.begin(),
                       zoneOrder_->availableOrderPosList.end(), table->orderPos[0]),
            1);
}

// The finger feels each box it opens and each pile of tips it takes, once; nothing when the
// player switched vibration off (the parameter: the switch).
class ZoneVibrationTest : public ZoneTest, public ::testing::WithParamInterface<bool> {};

// With vibration off the expected list is empty, so the same comparisons prove silence in one run
// and a single buzz in the other. The recorder is emptied after each stage so that one stage's
// buzz cannot pass for the next one's.
TEST_P(ZoneVibrationTest, OpeningABoxOrTakingTipsBuzzesOnce) {
  using Buzzes = std::vector<testing_support::VibrationRecorder::Buzz>;
  const bool enabled = GetParam();
  const Buzzes once =
      enabled ? Buzzes{{platform::Vibration::kTapMilliseconds, platform::Vibration::kTapAmplitude}}
              : Buzzes{};
  testing_support::VibrationRecorder motor;
  // The switch is static, so both runs set it outright and do not depend on what an earlier test
  // left.
  platform::Vibration::SetEnabled(enabled);
  LoadDiner();
  StartGame();
  RaiseUpgrade(kUpgradeTableGroup);
  RaiseUpgrade(kUpgradeWaiter);
  EXPECT_TRUE(motor.buzzes.empty()) << "a box appearing is not felt";

  groups_[0]->PlayAnimationOpen();
  EXPECT_EQ(motor.buzzes, once) << "table group box";
  motor.buzzes.clear();

  CustomStaffNormal* waiter = Staff("Waiter 3");
  // Without a box on show the taps might do nothing, and the run with vibration off would then
  // pass without testing anything.
  ASSERT_TRUE(waiter->IsShowUnbox());
  waiter->CallBack_ClickUnbox();
  waiter->CallBack_ClickUnbox();  // a second tap while it opens
  EXPECT_EQ(motor.buzzes, once) << "waiter box";
  motor.buzzes.clear();

  TableInfoBase* table = seats_[0]->baseInfo;
  ASSERT_NE(table, nullptr);
  // Has to come before the tips are forced, while the table still has nothing to take.
  table->TakeTips();  // no pile yet
  EXPECT_TRUE(motor.buzzes.empty());
  table->ForceTips();
  table->TakeTips();
  EXPECT_EQ(motor.buzzes, once) << "tips";
}

// Bool() runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Switch, ZoneVibrationTest, ::testing::Bool());

// The group is recorded as opened before the game starts. No frame is stepped after the purchase,
// so the seats must open within the upgrade call itself, without the delay that follows a tap.
TEST_F(ZoneTest, ATableGroupOpenedOnAnEarlierVisitOpensWithoutABox) {
  LoadDiner();
  levelData_->UnboxGroup(0);
  StartGame();
  RaiseUpgrade(kUpgradeTableGroup);
  EXPECT_FALSE(groups_[0]->boxAnimation->gameObject()->activeSelf());
  EXPECT_TRUE(groups_[0]->IsUnlock());
  EXPECT_TRUE(Contains(zoneOrder_->availableOrderPosList, groups_[0]->orderPos[1]));
}

// The added upgrade asks for one group of four seats. The group here has another seat count, so it
// must stay locked even though the purchase still has a group to open.
TEST_F(ZoneTest, AGroupOfAnotherSeatCountIsNotOpened) {
  LoadDiner();
  map_->upgradeElmentsList.push_back(std::make_unique<UpgradeTableGroup>());
  auto* fours = static_cast<UpgradeTableGroup*>(map_->upgradeElmentsList.back().get());
  fours->numberTableGroupGuest = 4;
  fours->numberTableGroup = 1;
  StartGame();
  RaiseUpgrade(static_cast<int>(map_->upgradeElmentsList.size()) - 1);
  EXPECT_FALSE(groups_[0]->IsUnlock());
}

// Whether the waiter's box was opened on an earlier visit of the map.
class UpgradeWaiterTest : public ZoneTest, public ::testing::WithParamInterface<bool> {};

// The staff index is zero-based: 2 is "Waiter 3". An opened box leads straight to a free waiter
// with no box event; otherwise the waiter joins the free list only after the tap and the opening.
TEST_P(UpgradeWaiterTest, ShowsTheBoxOfALockedWaiterOrUnlocksOneOpenedBefore) {
  const bool openedBefore = GetParam();
  LoadDiner();
  if (openedBefore) levelData_->UnboxStaff(2);
  // The counter is fetched before anything is raised and read through the pointer afterwards, so
  // it covers the whole test.
  int* boxes = Count(EventNameType::STAFF_BOX_APPEAR);
  StartGame();
  zoneOrder_->availableOrderPosList.clear();
  CustomStaffNormal* third = Staff("Waiter 3");
  EXPECT_FALSE(third->skeletonAnimation->gameObject()->activeSelf());
  EXPECT_FALSE(third->boxAnimtion->gameObject()->activeSelf())
      << "no box stands on the floor before the upgrade is bought";
  RaiseUpgrade(kUpgradeWaiter);
  if (openedBefore) {
    EXPECT_TRUE(third->IsUnlock());
    EXPECT_EQ(*boxes, 0);
    EXPECT_TRUE(Contains(zoneMake_->CustomAvailables(), third));
    return;
  }
  EXPECT_TRUE(third->IsShowUnbox());
  EXPECT_EQ(*boxes, 1);
  EXPECT_FALSE(Contains(zoneMake_->CustomAvailables(), third));
  RaiseUpgrade(kUpgradeWaiter);  // a box already shown is not counted again
  EXPECT_EQ(*boxes, 1);
  third->CallBack_ClickUnbox();
  EXPECT_TRUE(levelData_->IsStaffUnbox(2));
  // The opening has two steps: at 0.5 s the figure is visible but not yet free for work, and by
  // 0.8 s it is free and the box is gone.
  StepSeconds(0.5);
  EXPECT_TRUE(third->skeletonAnimation->gameObject()->activeSelf());
  EXPECT_FALSE(Contains(zoneMake_->CustomAvailables(), third));
  StepSeconds(0.3);
  EXPECT_TRUE(Contains(zoneMake_->CustomAvailables(), third));
  EXPECT_FALSE(third->boxAnimtion->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Floor, UpgradeWaiterTest, ::testing::Bool());

// Rates multiply and do not add: two waiter upgrades give 1.2 * 1.2 = 1.44, where adding would
// give 1.4. The movement speed is then 2.5 * 1.44 = 3.6, and the chef keeps 1 until its own
// upgrade makes it 1.25.
TEST_F(ZoneTest, SpeedUpgradesApplyToTheirKitchenOnlyAndMultiply) {
  LoadDiner();
  StartGame();
  CustomStaffNormal* waiter = Staff("Waiter 1");
  CustomStaffNormal* chef = Staff("Chef");
  RaiseUpgrade(kUpgradeWaiterSpeed);
  EXPECT_FLOAT_EQ(waiter->upgradeCustomerSpeedRate, 1.2f);
  EXPECT_FLOAT_EQ(chef->upgradeCustomerSpeedRate, 1.f);
  RaiseUpgrade(kUpgradeWaiterSpeed);
  EXPECT_FLOAT_EQ(waiter->upgradeCustomerSpeedRate, 1.44f);
  RaiseUpgrade(kUpgradeChefSpeed);
  EXPECT_FLOAT_EQ(chef->upgradeCustomerSpeedRate, 1.25f);
  EXPECT_FLOAT_EQ(waiter->GetMovementSpeed(), 2.5f * 1.44f);
  RaiseUpgrade(kUpgradeGuest);  // no effect on speeds
  EXPECT_FLOAT_EQ(waiter->upgradeCustomerSpeedRate, 1.44f);
}

}  // namespace
}  // namespace floor_test
