// The ad booster played as a player would: the booster button opens a house ad, and the booster
// starts only when the ad played to the end before it was closed.

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "platform/engine.h"
#include "platform/house_ad_network.h"
#include "scenes/play_scene_fixture.h"
#include "services/bootstrap.h"
#include "services/house_ad_card.h"
#include "services/loading_ui.h"
#include "ui/button_animation_base.h"

namespace {

class HouseAdSceneTest : public scene_testing::PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().mapCurrentId = 2;
    LevelData& level = Data().GetLevelData(2);
    level.tutorialStage = 99;    // nothing holds the taps
    level.isFirstStart = false;  // no new-map intro over the HUD
    // The test catalogue's map has no line, so it counts as fully levelled from the start: the
    // rating prompt of this level would come up over the HUD. It was asked on an earlier visit.
    Data().LogData().rateUsAsked = true;
    platform::HouseAdSettings& settings = platform::HouseAdNetwork::Shared().settings;
    settings.loadSeconds = 0.5f;
    settings.adSeconds = 2;
    Bootstrap::Preload();
  }
};

TEST_F(HouseAdSceneTest, AdBoosterPaysOnlyAfterTheHouseAdPlayedOut) {
  ASSERT_TRUE(LoadUntilStarted());
  MainUI* hud = platform::Engine::Instance().activeScene().FindObjectOfType<MainUI>();
  ASSERT_TRUE(hud && hud->videoAdsBoosterBtn);
  Bootstrap* ads = Bootstrap::Existing();
  ASSERT_TRUE(ads && ads->card && ads->loading);
  LocalDataCustom& data = Data();
  // The free first booster is used up and over.
  data.boosterTime = 1;
  struct Case {
    double watchSeconds;
    bool pays;
  };
  for (Case c : {Case{0.5, false}, Case{2.2, true}}) {
    StepSeconds(1);  // the next ad loads
    ASSERT_FALSE(data.IsBooster());
    Tap(hud->videoAdsBoosterBtn);
    ASSERT_TRUE(ads->card->IsShown()) << "the house ad covers the game";
    EXPECT_FALSE(ads->loading->IsShown()) << "the overlay hid when the ad was displayed";
    StepSeconds(c.watchSeconds);
    EXPECT_FALSE(data.IsBooster()) << "nothing pays while the ad plays";
    Tap(ads->card->close);
    EXPECT_FALSE(ads->card->IsShown());
    EXPECT_EQ(data.IsBooster(), c.pays) << "closed after " << c.watchSeconds << " s";
  }
}

}  // namespace
