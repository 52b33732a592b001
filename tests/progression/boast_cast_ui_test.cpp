// The broadcast banner: one at a time, the gem hint only on the first two maps, the stage
// sentence with the group's name, and the slide in and out.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/localization.h"
#include "progression/boast_cast_ui.h"
#include "support/localization_setup.h"
#include "ui/localize_event.h"
#include "upgrade_fixture.h"

namespace {

// The fixture builds a banner by hand with its two canvas groups, text event and message table,
// and the tests drive it through the event registry. Each shown message leaves its finished text
// in texts_, and each completed hide adds to hides_. A test binds a map first, raises events, then
// steps the clock and reads position, alpha and texts.
class BoastCastUITest : public upgrade_test::UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    testing_support::SetUpLocalization();

    platform::GameObject* root = platform::CreateGameObject("Banner");
    banner_ = root->AddComponent<BoastCastUI>();
    banner_->canvasGroup = root->AddComponent<platform::CanvasGroup>();
    banner_->canvasGroup->alpha = 0;
    banner_->canvasGroup->blocksRaycasts = false;
    banner_->content = platform::CreateGameObject("Content", root);
    banner_->content->AddComponent<platform::CanvasGroup>();
    banner_->localizeSubtitleEvent =
        platform::CreateGameObject("Text", banner_->content)->AddComponent<LocalizeEvent>();
    banner_->localizeSubtitleEvent->localizedString.SetReference("UI", "banner_message");
    banner_->localizeSubtitleEvent->textChange = [this](const std::string& t) {
      texts_.push_back(t);
    };
    // Each message type names the table and entry of its sentence; these two types are the ones
    // the tests raise.
    banner_->boardCastConfigs = {{BoastCastType::NOT_ENOUGH_GEMS, {"UI", "not_enough_gems"}},
                                 {BoastCastType::COMPLETE_STAGE, {"UI", "complete_stage"}}};
    banner_->OnHide.Add(Listener<>::Bind(&hides_, 0, [this] { ++hides_; }));
  }

  void RaiseNotEnoughGems() { Raise(EventNameType::NOT_ENOUGH_GEMS); }
  void RaiseMessage(const BoastCastMessage& message) {
    GameManager::Instance()
        .GetEvent<BoastCastMessageEventChannel>(EventNameType::BOAST_CAST)
        ->RaiseEvent(message);
  }
  float ContentY() const { return banner_->content->transform().localPosition().y; }

  BoastCastUI* banner_ = nullptr;
  std::vector<std::string> texts_;
  int hides_ = 0;
};

// Three messages go out with no time between them, so only the first may leave a text.
TEST_F(BoastCastUITest, OneBannerAtATimeLaterMessagesAreDropped) {
  BindCatalogue(0, 0);
  RaiseNotEnoughGems();
  RaiseNotEnoughGems();
  RaiseMessage(CompleteStageBoastCastMessage(BoastCastType::COMPLETE_STAGE, {"UI", "shop"}));
  EXPECT_EQ(texts_, (std::vector<std::string>{"Not enough gems"}));
  EXPECT_TRUE(banner_->IsShow());

  // In over 0.45 s, two seconds up, then input is released and it slides out.
  StepSeconds(0.3);
  // At 0.3 s the 0.45 s slide is still under way, so only movement away from the start can be
  // checked.
  EXPECT_GT(ContentY(), BoastCastUI::START_Y);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ContentY(), BoastCastUI::REST_Y);
  EXPECT_FLOAT_EQ(banner_->canvasGroup->alpha, 1);
  // This reaches 2.3 s, just short of 0.45 + 2 = 2.45 s; the next step, to 2.6 s, passes it.
  StepSeconds(1.5);
  EXPECT_TRUE(banner_->IsShow());
  StepSeconds(0.3);
  EXPECT_FALSE(banner_->IsShow());
  StepSeconds(0.3);
  // At 2.9 s the slide out has ended as well, and the hide was reported once.
  EXPECT_FLOAT_EQ(banner_->canvasGroup->alpha, 0);
  EXPECT_FLOAT_EQ(ContentY(), BoastCastUI::LEAVE_Y);
  EXPECT_EQ(hides_, 1);

  RaiseNotEnoughGems();
  EXPECT_EQ(texts_.size(), 2u) << "the next message shows once the banner is gone";
}

TEST_F(BoastCastUITest, TheGemHintShowsOnTheFirstTwoMapsOnly) {
  for (int mapIndex : {0, 1, 2, 8}) {
    BindCatalogue(0, mapIndex);
    texts_.clear();
    RaiseNotEnoughGems();
    EXPECT_EQ(texts_.size(), mapIndex <= 1 ? 1u : 0u) << "map index " << mapIndex;
    // Three seconds outlast the whole run. A banner still up would drop the next index's message
    // and look like a suppressed hint.
    StepSeconds(3);
  }
}

TEST_F(BoastCastUITest, TheStageSentenceNamesTheGroup) {
  BindCatalogue(0, 5);
  RaiseMessage(CompleteStageBoastCastMessage(BoastCastType::COMPLETE_STAGE, {"UI", "shop"}));
  // The group's name arrives as a reference, UI/shop, and is resolved to "Shop" inside the
  // sentence.
  EXPECT_EQ(texts_, (std::vector<std::string>{"Complete Stage Shop"}));
}

}  // namespace
