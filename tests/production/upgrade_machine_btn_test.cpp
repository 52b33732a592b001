// The hold-to-repeat level button, on a stepped clock.

#include <gtest/gtest.h>

#include <vector>

#include "data/level_data.h"
#include "platform/time.h"
#include "production/upgrade_machine_btn.h"
#include "production_fixture.h"
#include "support/engine_fixture.h"

namespace {

constexpr float kFrame = 1.f / 200.f;

class UpgradeMachineBtnTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    button_ = platform::CreateGameObject("LevelUp")->AddComponent<UpgradeMachineBtn>();
    button_->onButtonClick.AddListener([this] { clicks_.push_back(platform::Time::time()); });
  }
  // The gap before each click after the first.
  std::vector<double> Gaps() const {
    std::vector<double> gaps;
    for (size_t i = 1; i < clicks_.size(); ++i) gaps.push_back(clicks_[i] - clicks_[i - 1]);
    return gaps;
  }

  UpgradeMachineBtn* button_ = nullptr;
  std::vector<double> clicks_;
};

TEST_F(UpgradeMachineBtnTest, HoldingRepeatsAfterAQuarterSecondThenFasterAfterTenRepeats) {
  button_->OnClickDown();
  EXPECT_EQ(clicks_.size(), 1u);  // the press itself buys one
  StepSeconds(1.5, kFrame);
  const std::vector<double> gaps = Gaps();
  ASSERT_GE(gaps.size(), 14u);
  for (size_t i = 0; i < gaps.size(); ++i) {
    const double wanted = i == 0 ? 0.25 : i < 10 ? 0.1 : 0.025;
    // A wait ends on the first frame at or after its time.
    EXPECT_GE(gaps[i], wanted - 1e-4) << "repeat " << i + 1;
    EXPECT_LT(gaps[i], wanted + kFrame + 1e-4) << "repeat " << i + 1;
  }
  EXPECT_NEAR(clicks_[10] - clicks_[0], 1.15, 10 * kFrame);  // the tenth repeat
}

TEST_F(UpgradeMachineBtnTest, LiftingTheFingerStopsTheRepeat) {
  using Release = void (UpgradeMachineBtn::*)();
  for (Release release : {&UpgradeMachineBtn::OnClickUp, &UpgradeMachineBtn::OnDragClick}) {
    clicks_.clear();
    button_->OnClickDown();
    StepSeconds(0.3, kFrame);
    EXPECT_EQ(clicks_.size(), 2u);
    (button_->*release)();
    EXPECT_EQ(button_->upgradeAmount, 0);
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(clicks_.size(), 2u);  // and releasing is no click of its own
  }
}

TEST_F(UpgradeMachineBtnTest, ATapBuysOneAndANewPressStartsTheScheduleAgain) {
  button_->OnClickDown();
  button_->OnClickUp();
  StepSeconds(0.5, kFrame);
  EXPECT_EQ(clicks_.size(), 1u);
  button_->OnClickDown();
  StepSeconds(0.2, kFrame);
  button_->OnClickDown();  // a second press restarts at the quarter-second wait
  StepSeconds(0.2, kFrame);
  EXPECT_EQ(clicks_.size(), 3u);
}

// On a real line: gold for exactly three levels.
class LevelButtonOnALineTest : public production_test::ProductionTest {};

TEST_F(LevelButtonOnALineTest, HoldingBuysWhatTheGoldAllowsThenStops) {
  MapStats& map = BindMap("maps/town_0", 1);
  production_test::RecordingZone zone;
  ProductMachineLevel* line = SpawnLines(map, &zone)[0];
  StartGame();
  line->productMachineData->level = 0;
  line->productMachineData->exp = 1;
  Number gold;
  gold.SetupData(20 + 120 + 220);  // levels 1 -> 2 -> 3 -> 4
  map.levelData->gold = gold;
  Raise(EventNameType::GOLD_CHANGE);
  line->openContentButton->CallButtonEvent();  // the pop-up opens
  ASSERT_TRUE(line->levelUpBtn->Interactable());

  line->levelUpBtn->OnClickDown();
  StepSeconds(2.0, kFrame);
  EXPECT_EQ(line->productMachineData->exp, 4);
  EXPECT_FALSE(line->levelUpBtn->Interactable());
  EXPECT_EQ(line->levelUpBtn->upgradeAmount, 0);
  EXPECT_FALSE(
      platform::Engine::Instance().routines().IsRunning(line->levelUpBtn->loopClickCoroutine));
}

}  // namespace
