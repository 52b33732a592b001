// The tutorial's stage machine: a map resumes at its saved stage, a stage activated by the
// click that completed the one before starts at once, any other waits for its own channel,
// completions count once and only for numbered stages, and a stage about the first line's
// panel completes silently when the panel is already open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "production/product_machine_level.h"
#include "production/production_fixture.h"
#include "progression/tutorial_manager.h"
#include "progression/tutorial_stage.h"

namespace {

class TutorialTest : public production_test::ProductionTest {
 protected:
  void SetUp() override {
    ProductionTest::SetUp();
    map_ = &BindMap("maps/town_0", 0);
    manager_ = platform::CreateGameObject("Tutorial")->AddComponent<TutorialManager>();
    auto* activate = GameManager::Instance().GetEvent<VoidEventChannel>(
        EventNameType::TUTORIAL_ACTIVATE);
    activate->Register(Listener<>::Bind(this, 1, [this] { ++activations_; }));
    auto* complete = GameManager::Instance().GetEvent<IntEventChannel>(
        EventNameType::TUTORIAL_COMPLETE);
    complete->Register(Listener<int>::Bind(this, 2, [this](int s) { completed_.push_back(s); }));
  }

  // A numbered stage (or a self-arming one with stage -1) on the named channels.
  TutorialStage* Stage(int stage, const std::string& activate, const std::string& next,
                       TutorialType type = TutorialType::NONE) {
    TutorialStats stats;
    stats.stage = stage;
    stats.tutorialType = type;
    stats.eventChannelActivate = activate;
    stats.eventChannelNextStage = next;
    auto* s = platform::CreateGameObject("Stage", manager_->gameObject())
                  ->AddComponent<TutorialStage>();
    s->Setup(stats);
    if (stage >= 0) manager_->stages.push_back(s);
    return s;
  }
  static void Raise(const std::string& channel) {
    ChannelAssets::Get<VoidEventChannel>(channel).RaiseEvent();
  }
  int Saved() const { return map_->levelData->tutorialStage; }

  MapStats* map_ = nullptr;
  TutorialManager* manager_ = nullptr;
  int activations_ = 0;
  std::vector<int> completed_;
};

TEST_F(TutorialTest, ClicksChainTheStagesAndAStageWithItsOwnTriggerWaits) {
  Stage(0, "Start", "Click A");
  Stage(1, "Click A", "Click B");  // chained to stage 0's click
  Stage(2, "Later", "Click C");
  manager_->StartTutorial();
  EXPECT_EQ(activations_, 0);
  Raise("Click A");
  EXPECT_EQ(completed_.size(), 0u) << "a stage that has not started ignores its click";

  Raise("Start");
  EXPECT_EQ(activations_, 1);
  Raise("Click A");
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(activations_, 2) << "the click that completed stage 0 started stage 1";
  Raise("Click A");
  EXPECT_EQ(Saved(), 1) << "a completed stage counts once";

  Raise("Click B");
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(activations_, 2) << "stage 2 waits for its own trigger";
  Raise("Click C");
  EXPECT_EQ(Saved(), 2);
  Raise("Later");
  Raise("Click C");
  EXPECT_EQ(Saved(), 3);
  EXPECT_EQ(completed_, (std::vector<int>{0, 1, 2}));
  Raise("Start");
  Raise("Click A");
  EXPECT_EQ(activations_, 3) << "finished stages never point again";
}

TEST_F(TutorialTest, AMapResumesAtItsSavedStage) {
  map_->levelData->tutorialStage = 1;
  Stage(0, "Start", "Click A");
  Stage(1, "Start", "Click B");
  manager_->StartTutorial();
  Raise("Start");
  Raise("Click A");
  EXPECT_EQ(Saved(), 1) << "stage 0 was done before the restart";
  Raise("Click B");
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(completed_, (std::vector<int>{1}));

  // Past the last stage nothing runs.
  Raise("Start");
  EXPECT_EQ(activations_, 1);
}

TEST_F(TutorialTest, ASelfArmingStageCompletesWithoutCounting) {
  TutorialStage* side = Stage(-1, "Ten bought", "Click Z");
  side->Init();
  Raise("Ten bought");
  Raise("Click Z");
  EXPECT_EQ(Saved(), 0);
  EXPECT_EQ(completed_, (std::vector<int>{-1}));
}

TEST_F(TutorialTest, TheFirstLinesPanelAlreadyOpenCompletesItsStageWithoutPointing) {
  platform::GameObject* panel = platform::CreateGameObject("Panel");
  auto* line = platform::CreateGameObject("Line")->AddComponent<ProductMachineLevel>();
  line->content = panel;
  registry_->machineLevels.push_back(line);
  Stage(0, "Start", "Open line", TutorialType::CHECK_UPGRADE_MACHINE_OPEN);
  manager_->StartTutorial();
  Raise("Start");
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(activations_, 0);

  // Closed, the stage points at it and waits for the click.
  map_->levelData->tutorialStage = 0;
  panel->SetActive(false);
  TutorialStage* again = Stage(0, "Start again", "Open line again",
                               TutorialType::CHECK_UPGRADE_MACHINE_OPEN);
  manager_->stages = {again};
  manager_->StartTutorial();
  Raise("Start again");
  EXPECT_EQ(activations_, 1);
  EXPECT_EQ(Saved(), 0);
  Raise("Open line again");
  EXPECT_EQ(Saved(), 1);
}

}  // namespace
