// Marketing in the play scene on the third shipped map: the HUD's marketing indicator opens the
// Boosts window, whose marketing tab has a row per open line; a campaign started there shows
// on the indicator with its product and time left and dims every other row; stopping starts
// the wait, which a skipped ad leaves and a watched one clears; a campaign keeps running while
// the game is closed and has turned into the wait when it comes back after the end.

#include <gtest/gtest.h>

#include <chrono>

#include "common/timer_utils.h"
#include "core/rewarded_ads.h"
#include "data/level_data.h"
#include "data/product_machine_data.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/efficient_operation_ui.h"
#include "progression/marketing_element.h"
#include "scenes/third_map_fixture.h"
#include "support/scripted_rewarded_ads.h"
#include "ui/button_animation_base.h"

namespace {

using std::chrono::seconds;

class MarketingTest : public testing_support::WithScriptedAds<scene_testing::ThirdMapTest> {
 protected:
  // Loads the map with every line open, so each has a row.
  void Load() {
    ASSERT_NE(LoadUntilStarted(), nullptr);
    for (ProductMachineLevel* line : ProductManager::Instance()->machineLevels) {
      if (line->productMachineData && line->productMachineData->level < 0) {
        line->productMachineData->level = 0;
      }
    }
    StepSeconds(1.1);
  }
  EfficientOperationUI* OpenFromIndicator() {
    MainUI* hud = MainUI::Instance();
    EXPECT_TRUE(Shown(hud->marketingBtn));
    auto* popup = platform::Engine::Instance()
                      .activeScene()
                      .Find("Canvas/Panels/EfficientOperationUI")
                      ->GetComponent<EfficientOperationUI>();
    Tap(hud->openMarketingBtn);
    EXPECT_TRUE(popup->IsShow());
    StepSeconds(1);
    EXPECT_TRUE(Shown(popup->openMarketingBtn->gameObject()));
    Tap(popup->openMarketingBtn);
    return popup;
  }
  MarketingData& Campaign() {
    return MapLoadManager::Instance()->MapStats()->levelData->marketingData;
  }
};

TEST_F(MarketingTest, ACampaignShowsOnTheIndicatorDimsTheOtherRowsAndStopsIntoTheWait) {
  Load();
  MainUI* hud = MainUI::Instance();
  EXPECT_TRUE(Shown(hud->noMarketingImage->gameObject()));
  EXPECT_TRUE(Shown(hud->arrowMarketing->gameObject()));
  EfficientOperationUI* popup = OpenFromIndicator();
  ASSERT_GE(popup->marketingElements.size(), 2u);
  // The best-selling line first, by what a sale earns at the first level.
  for (size_t i = 1; i < popup->marketingElements.size(); ++i) {
    auto sale = [](const MarketingElement* row) {
      return row->productMachineLevel->productStats->productCostGraph.Calculator(1, true).value();
    };
    EXPECT_GE(sale(popup->marketingElements[i - 1]).Compare(sale(popup->marketingElements[i])), 0)
        << i;
  }
  MarketingElement* first = popup->marketingElements.front();
  ASSERT_TRUE(Shown(first->gameObject()));
  Tap(first->activateBtn);
  ASSERT_TRUE(Campaign().IsMarketing());
  EXPECT_EQ(Campaign().productType, first->ProductType());
  EXPECT_FALSE(Shown(first->activateBtn->gameObject()));
  EXPECT_TRUE(Shown(first->stopBtn->gameObject()));
  for (MarketingElement* other : popup->marketingElements) {
    if (other == first || !Shown(other->gameObject())) continue;
    EXPECT_TRUE(Shown(other->activateBtn->gameObject()));
    EXPECT_FALSE(other->activateBtn->Interactable()) << "one campaign at a time";
    EXPECT_TRUE(Shown(other->activateOff)) << "and it looks it";
  }

  StepSeconds(2);
  EXPECT_TRUE(Shown(hud->productImage->gameObject()));
  EXPECT_NE(hud->productImage->sprite, nullptr) << "the marketed product's icon";
  EXPECT_FALSE(Shown(hud->noMarketingImage->gameObject()));
  EXPECT_FALSE(Shown(hud->arrowMarketing->gameObject()));
  EXPECT_TRUE(Shown(hud->cooldown->gameObject()));
  EXPECT_EQ(hud->cooldown->text, Campaign().GetMarketingTime());
  EXPECT_EQ(first->marketingTimeText->text, Campaign().GetMarketingTime());

  Tap(first->stopBtn);
  EXPECT_FALSE(Campaign().IsMarketing());
  EXPECT_TRUE(Campaign().IsDelay());
  EXPECT_TRUE(Shown(popup->resetPanel)) << "the wait can be skipped";
  for (MarketingElement* row : popup->marketingElements) {
    if (Shown(row->gameObject())) {
      EXPECT_FALSE(row->activateBtn->Interactable());
    }
  }
  StepSeconds(1);
  EXPECT_TRUE(Shown(hud->marketingImage->gameObject()));
  EXPECT_EQ(hud->cooldown->text, Campaign().GetDelayTime());

  // The reset ad pays on a watched video only.
  struct Case {
    AdsResult answer;
    bool waits;
  };
  for (const Case c : {Case{AdsResult::skip, true}, Case{AdsResult::success, false}}) {
    ads_.answer = c.answer;
    Tap(popup->resetTimeBtn);
    ASSERT_FALSE(ads_.requests.empty());
    EXPECT_EQ(ads_.requests.back(), AdsLocation::reset_marketing_time);
    EXPECT_EQ(Campaign().IsDelay(), c.waits);
    EXPECT_EQ(Shown(popup->resetPanel), c.waits);
  }
  EXPECT_TRUE(first->activateBtn->Interactable()) << "a new campaign may start at once";
  EXPECT_FALSE(Shown(first->activateOff));
}

TEST_F(MarketingTest, ACampaignRunsOnWhileClosedAndHasTurnedIntoTheWaitAfterItsEnd) {
  Load();
  EfficientOperationUI* popup = OpenFromIndicator();
  ASSERT_FALSE(popup->marketingElements.empty());
  Tap(popup->marketingElements.front()->activateBtn);
  ASSERT_TRUE(Campaign().IsMarketing());

  clock_->Advance(seconds(120));
  Load();
  EXPECT_TRUE(Campaign().IsMarketing());
  EXPECT_TRUE(Shown(MainUI::Instance()->productImage->gameObject()));

  clock_->Advance(seconds(200));
  Load();
  EXPECT_FALSE(Campaign().IsMarketing());
  EXPECT_EQ(Campaign().productType, -1) << "ended by the per-second check";
  EXPECT_TRUE(Campaign().IsDelay());
  EXPECT_TRUE(Shown(MainUI::Instance()->marketingImage->gameObject()));
}

// The tab's own one-second check follows a campaign into its wait, with the window open and no
// other refresh, and stops once neither runs.
TEST_F(MarketingTest, TheSecondCheckRunsOnlyWhileACampaignOrItsWaitDoes) {
  Load();
  EfficientOperationUI* popup = OpenFromIndicator();
  auto running = [popup] {
    TimerUtils::TimerPtr timer = TimerUtils::GetTimer(popup);
    return timer && static_cast<bool>(timer->Coroutine);
  };
  EXPECT_FALSE(running()) << "nothing runs, nothing to check";
  ASSERT_FALSE(popup->marketingElements.empty());
  Tap(popup->marketingElements.front()->activateBtn);
  ASSERT_TRUE(Campaign().IsMarketing());
  EXPECT_TRUE(running());

  clock_->Advance(seconds(5 * 60 + 1));
  StepSeconds(1.1);
  EXPECT_EQ(Campaign().productType, -1) << "ended by the check";
  EXPECT_TRUE(Shown(popup->resetPanel)) << "the wait shows at once";
  EXPECT_TRUE(running());

  clock_->Advance(seconds(10 * 60 + 1));
  StepSeconds(1.1);
  EXPECT_FALSE(Shown(popup->resetPanel));
  EXPECT_FALSE(running()) << "stopped once nothing runs";
}

}  // namespace
