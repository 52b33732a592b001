// The second shipped map as the player meets it: it opens with every line locked and points at
// the free one until that lock is tapped; once levelled full, its stages show the ad booster
// (the free first one), then the perks, over which the guide talks in its box with skip and
// next; a relaunch finds them done with both buttons on the HUD.

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/product_stats.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/free_lock_hint.h"
#include "progression/tutorial_guide.h"
#include "progression/un_mask.h"
#include "progression/upgrade_merchandise_popup.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/popup_stack.h"

namespace {

using platform::GameObject;

constexpr int kSecondMap = 1;

bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}

class SecondMapTutorialTest : public scene_testing::PlaySceneTest {
 protected:
  SecondMapTutorialTest() : PlaySceneTest(Content::Shipped) {}
  void SetUp() override {
    PlaySceneTest::SetUp();
    Choose();
  }
  void Choose() {
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().mapCurrentId = kSecondMap;
  }
  // Loaded, with the new map's greeting gone and the start-of-game popups done.
  void Load() {
    LoadUntilStarted();
    StepSeconds(4);
  }
  void Relaunch() {
    DataManager::Instance().SaveLocalData();
    Restart();
    InstallPlayScene();
    Load();
  }
  LevelData& Level() { return Data().GetLevelData(kSecondMap); }
  static TutorialGuide& Guide() { return *TutorialGuide::Instance(); }
  // Under a spotlight the finger waits for the hole to close in.
  void Tap(const platform::Component* c) {
    ASSERT_TRUE(Shown(c->gameObject())) << c->gameObject()->name() << " is not on screen";
    UnMask* spotlight = UnMask::Instance();
    for (int i = 0; i < 180 && spotlight && spotlight->Target() && !spotlight->IsOpen(); ++i) {
      StepFrames(1);
    }
    PlaySceneTest::Tap(c);
  }
  static ProductMachineLevel* FreeLine() {
    for (ProductMachineLevel* line : ProductManager::Instance()->machineLevels) {
      if (line->productStats->goldNewOpen.Compare(0) <= 0) return line;
    }
    return nullptr;
  }
};

TEST_F(SecondMapTutorialTest, ANewMapPointsAtItsFreeLockUntilItIsTapped) {
  Load();
  ProductMachineLevel* free = FreeLine();
  ASSERT_NE(free, nullptr) << "the second map has no free line";
  ASSERT_GT(ProductManager::Instance()->machineLevels.size(), 1u);
  ASSERT_TRUE(Guide().IsShown());
  EXPECT_EQ(Guide().CurrentTarget(), free->openNewContentButton->gameObject());
  EXPECT_EQ(Guide().Message(), platform::Localization::Instance().Evaluate(
                                   TutorialGuide::kMessageTable, FreeLockHint::kMessage, {}));
  EXPECT_FALSE(UnMask::Instance()->IsUp()) << "a hint, not a stage: nothing is dimmed";

  // A window opened over the map: the hint would point through it, so it steps aside until the
  // window is closed.
  Tap(MainUI::Instance()->openSetting);
  StepSeconds(1);
  ASSERT_TRUE(PopupStack::AnyOpen());
  EXPECT_FALSE(Guide().IsShown()) << "the hint points through the settings window";
  ASSERT_TRUE(PopupStack::CloseTop());
  StepSeconds(1);
  ASSERT_TRUE(Guide().IsShown()) << "the hint did not come back after the window closed";
  EXPECT_EQ(Guide().CurrentTarget(), free->openNewContentButton->gameObject());

  Tap(free->openNewContentButton);
  EXPECT_TRUE(Shown(free->contentBuyMachine));
  StepSeconds(1);
  EXPECT_FALSE(Guide().IsShown()) << "the hint came back after its tap";

  // Bought, the map is under way: no hint on the next visit.
  Tap(free->openMachineBtn);
  ASSERT_EQ(free->productMachineData->level, 0);
  Relaunch();
  EXPECT_FALSE(Guide().IsShown());
}

TEST_F(SecondMapTutorialTest, LevelledFullItShowsTheAdBoosterThenThePerksAndStaysDone) {
  Load();
  // Every line at its top, as a player who has levelled the map full.
  for (ProductMachineLevel* line : ProductManager::Instance()->machineLevels) {
    line->productMachineData->level = line->productStats->productMaxStar;
    line->productMachineData->exp = line->productStats->MaxLevel();
  }
  Relaunch();
  MainUI* hud = MainUI::Instance();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(Guide().IsShown()) << "the levelled map's stage did not start at the load";
  EXPECT_EQ(Guide().CurrentTarget(), hud->videoAdsBoosterBtn->gameObject());
  EXPECT_FALSE(Shown(hud->openUpgradeMerchandiseBtn->gameObject()));
  ASSERT_EQ(Data().BoosterTime(), 0);

  Tap(hud->videoAdsBoosterBtn);
  EXPECT_GT(Data().BoosterTime(), 0) << "the first booster is free";
  EXPECT_EQ(Level().tutorialStage, 1);
  StepFrames(2);
  ASSERT_TRUE(Shown(hud->openUpgradeMerchandiseBtn->gameObject()));
  EXPECT_EQ(Guide().CurrentTarget(), hud->openUpgradeMerchandiseBtn->gameObject());

  Tap(hud->openUpgradeMerchandiseBtn);
  EXPECT_EQ(Level().tutorialStage, 2);
  auto* perks =
      platform::Engine::Instance().activeScene().FindObjectOfType<UpgradeMerchandisePopup>(true);
  ASSERT_NE(perks, nullptr);
  EXPECT_TRUE(perks->IsShow());

  // Over the open perks the guide talks in its box; skip shows the whole line, then goes on.
  ASSERT_TRUE(Guide().IsShown());
  EXPECT_EQ(Guide().Message(), platform::Localization::Instance().Evaluate(
                                   TutorialGuide::kMessageTable, "perks_everywhere", {}));
  ASSERT_TRUE(Shown(Guide().skipButton->gameObject()));
  ASSERT_TRUE(Shown(Guide().nextButton->gameObject()));
  ASSERT_TRUE(Guide().IsTyping());
  Tap(Guide().skipButton);
  EXPECT_FALSE(Guide().IsTyping());
  EXPECT_EQ(Level().tutorialStage, 2) << "the first skip only finishes the line";
  Tap(Guide().skipButton);
  EXPECT_EQ(Level().tutorialStage, 3);
  EXPECT_FALSE(Guide().IsShown());
  EXPECT_TRUE(perks->IsShow());

  Relaunch();
  hud = MainUI::Instance();
  EXPECT_EQ(Level().tutorialStage, 3);
  EXPECT_FALSE(Guide().IsShown());
  EXPECT_TRUE(Shown(hud->videoAdsBoosterBtn->gameObject()));
  EXPECT_TRUE(Shown(hud->openUpgradeMerchandiseBtn->gameObject()));
}

}  // namespace
