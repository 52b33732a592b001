// Walking, facing and drawing order of the floor's characters, on the fixture diner.

#include <gtest/gtest.h>

#include "common/animation_spine_controller.h"
#include "floor/floor_fixture.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "values/time_utils.h"

#include <limits>

namespace floor_test {
namespace {

// Drives guests and a waiter by hand on the diner map: a test starts a walk, sets a position or
// changes the save, steps some frames, then reads back position, skin, turn, sorting order or
// speed. The walk tests count their completion callbacks instead of setting a flag, so a lost call
// and a repeated one both show.
class CharacterTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    LoadDiner();
    StartGame();
    // Must come after LoadDiner, which spawns the positions. With no free position to offer, the
    // zone sends nobody off, and guest_ moves only when a test moves it.
    zoneOrder_->availableOrderPosList.clear();  // keep every guest at home
    guest_ = guests_[0];
  }
  platform::Vector3 Position(const CustomBase* c) const {
    return c->gameObject()->transform().position();
  }
  std::string Skin(const CustomBase* c) const {
    return c->skeletonAnimation->skeleton()->skin()->name;
  }
  // Left and right are a turn of the skeleton about y: 180 faces left, 0 faces right.
  float BodyTurn(const CustomBase* c) const {
    return c->skeletonAnimation->transform()->localEulerAngles().y;
  }
  CustomGuest* guest_ = nullptr;
};

TEST_F(CharacterTest, WalkToTheOwnCellCompletesAtOnceWithoutMoving) {
  GridObject* own = CustomBase::CellAt(guest_->defaultPosition);
  own->endPos = {0.3f, 0.2f, 0.f};  // elsewhere in the same cell
  const platform::Vector3 before = Position(guest_);
  int arrived = 0;
  guest_->DOMovePath(own, [&](CustomBase*) { ++arrived; });
  // The callback has already run inside DOMovePath, before any frame. The ten frames below show
  // that it isn't called a second time and that the shifted endPos doesn't pull the guest over.
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(guest_->IsMoving());
  StepFrames(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(Position(guest_).x, before.x);
  EXPECT_EQ(Position(guest_).y, before.y);
}

TEST_F(CharacterTest, WalkingHomeFromTheHomeCellIsOneStepThatEndsSad) {
  int arrived = 0;
  guest_->DOMoveOldPos([&](CustomBase*) { ++arrived; });
  EXPECT_EQ(arrived, 0) << "it first steps to the centre of its own cell";
  StepFrames(2);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(guest_->animationSpineController->currentAnim, "Sad");
  EXPECT_EQ(Skin(guest_), "Front");
}

TEST_F(CharacterTest, ANewWalkAbandonsTheRunningOneWithoutItsCompletion) {
  int first = 0, second = 0;
  guest_->DOMovePath(CustomBase::CellAt({0, 6}), [&](CustomBase*) { ++first; });
  StepFrames(5);
  // Without a walk still under way, the second call would have nothing to replace and the test
  // would prove nothing.
  ASSERT_TRUE(guest_->IsMoving());
  guest_->DOMovePath(CustomBase::CellAt({2, 0}), [&](CustomBase*) { ++second; });
  StepSeconds(5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(Position(guest_).x, 2.f);
  EXPECT_FLOAT_EQ(Position(guest_).y, 0.f);
}

TEST_F(CharacterTest, StopMoveLeavesTheCharacterWhereItIs) {
  int arrived = 0;
  guest_->DOMovePath(CustomBase::CellAt({0, 6}), [&](CustomBase*) { ++arrived; });
  StepFrames(3);
  guest_->StopMove();
  // Taken after the stop, so any later drift shows. The dropped walk must not report an arrival
  // either.
  const platform::Vector3 stopped = Position(guest_);
  StepSeconds(3);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(Position(guest_).y, stopped.y);
}

TEST_F(CharacterTest, FacingFollowsWhereTheTargetLies) {
  struct Case {
    platform::Vector3 target;  // relative to the character at (5, 5)
    FaceDirection face;
    const char* skin;
    float turn;
  };
  // A target straight above or below counts as left, and one at the same height counts as down.
  // From (5, 5), an offset of (2, 1) gives the target (7, 6): right and up, so the back skin with
  // no turn.
  const Case cases[] = {
      {{0, -2, 0}, FaceDirection::LEFT_DOWN, "Front", 180},  // straight below
      {{0, 2, 0}, FaceDirection::LEFT_UP, "Back", 180},      // straight above
      {{-2, 0, 0}, FaceDirection::LEFT_DOWN, "Front", 180},  // same height, left
      {{2, 1, 0}, FaceDirection::RIGHT_UP, "Back", 0},
      {{2, -1, 0}, FaceDirection::RIGHT_DOWN, "Front", 0},
      {{-2, 1, 0}, FaceDirection::LEFT_UP, "Back", 180},
  };
  guest_->SetPostionBody({5, 5, 0});
  for (const Case& c : cases) {
    const platform::Vector3 target = platform::Vector3{5, 5, 0} + c.target;
    EXPECT_EQ(CustomBase::GetFaceDirection({5, 5, 0}, target), c.face)
        << c.target.x << ", " << c.target.y;
    // UpdateFace measures from where the guest stands, so it agrees with the static call above
    // only because the guest was put at (5, 5).
    guest_->UpdateFace(target);
    EXPECT_EQ(Skin(guest_), c.skin);
    EXPECT_FLOAT_EQ(BodyTurn(guest_), c.turn);
    EXPECT_FLOAT_EQ(guest_->canvas->transform().localEulerAngles().y, c.turn);
  }
  // Every ordered comparison with NaN is false, so no direction can be chosen.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(CustomBase::GetFaceDirection({nan, 0, 0}, {0, 0, 0}), FaceDirection::NONE);
}

TEST_F(CharacterTest, AGuestIsDrawnThreeOrdersInFrontOfStaffAtTheSameHeight) {
  CustomStaffNormal* waiter = Staff("Waiter 1");
  // The two stand at different x, so only the height and the kind of character decide the order.
  guest_->SetPostionBody({3, 4.37f, 0});
  waiter->SetPostionBody({6, 4.37f, 0});
  guest_->UpdateLayer();
  waiter->UpdateLayer();
  EXPECT_EQ(guest_->skeletonAnimation->sortingOrder, waiter->skeletonAnimation->sortingOrder + 3);
  // At height 4.37 the waiter gets 5000 - 87 = 4913, the guest 4916, and the product in hand 4912,
  // just behind its carrier.
  EXPECT_EQ(waiter->skeletonAnimation->sortingOrder, 5000 - 87);
  EXPECT_EQ(waiter->productInHand->sortingOrder, 5000 - 87 - 1);
}

TEST_F(CharacterTest, AWalkWithoutAPathPutsTheCharacterAtItsTargetAndCompletes) {
  // The pass table's cell is blocked: nothing can walk onto it.
  GridObject* blocked = CustomBase::CellAt(passTables_[0]->defaultPos);
  int arrived = 0;
  guest_->DOMovePath(blocked, [&](CustomBase*) { ++arrived; });
  // The callback runs within the call here too, so whoever waits for the arrival isn't left
  // hanging by a missing path.
  EXPECT_EQ(arrived, 1);
  EXPECT_FLOAT_EQ(Position(guest_).x, 8.f);
  EXPECT_FLOAT_EQ(Position(guest_).y, 10.f);
  EXPECT_TRUE(LogContains("has no path"));
}

TEST_F(CharacterTest, WalkingSpeedsComeFromTheCatalogueUpgradesAndBooster) {
  // Guests: 2 x the customer-speed merchandise base 12, even at level 0.
  EXPECT_FLOAT_EQ(guest_->GetMovementSpeed(), 24.f);
  // A bought level walks them faster: 2 x (12 + 2 x 1.5).
  Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::CUSTOMER_MOVE_SPEED_INCREASES).level = 2;
  EXPECT_FLOAT_EQ(guest_->GetMovementSpeed(), 30.f);
  CustomStaffNormal* waiter = Staff("Waiter 1");
  EXPECT_FLOAT_EQ(waiter->GetMovementSpeed(), 2.5f);
  BuffData& booster = Data().BuffGlobalData().GetBuff(BuffType::STAFF_SPEED);
  booster.buffRate = 2.f;
  // The buff time is a moment in milliseconds, not a duration: one minute from now keeps the
  // booster running, and 2.5 x 2 gives 5.
  booster.buffTime = TimeUtils::GetTotalMilliseaconds() + 60000;
  EXPECT_FLOAT_EQ(waiter->GetMovementSpeed(), 5.f);
}

}  // namespace
}  // namespace floor_test
