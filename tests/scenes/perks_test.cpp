// The Perks window in the play scene on the third shipped map: the HUD's Perks button opens it,
// a row's button spends gems for a level and opens the next row, and a row the gems cannot pay
// leaves everything as it was.

#include <gtest/gtest.h>

#include "data/save_store_fixture.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "progression/upgrade_merchandise_element.h"
#include "progression/upgrade_merchandise_popup.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"

namespace {

using platform::GameObject;

bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}

class PerksTest : public scene_testing::PlaySceneTest {
 protected:
  PerksTest() : PlaySceneTest(Content::Shipped) {}
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().mapCurrentId = 2;
    LevelData& level = Data().GetLevelData(2);
    level.tutorialStage = 99;    // nothing holds the taps
    level.isFirstStart = false;  // no new-map intro over the HUD
  }
};

TEST_F(PerksTest, ThePerksButtonOpensTheListAndARowBuysALevelWithGems) {
  Data().diamond = 100;
  LoadUntilStarted();
  StepFrames(10);
  MainUI* hud = MainUI::Instance();
  ASSERT_TRUE(Shown(hud->openUpgradeMerchandiseBtn->gameObject()));
  GameObject* object =
      platform::Engine::Instance().activeScene().Find("Canvas/Panels/UpgradeMerchandisePopup");
  ASSERT_NE(object, nullptr);
  auto* popup = object->GetComponent<UpgradeMerchandisePopup>();
  EXPECT_FALSE(popup->IsShow());
  Tap(hud->openUpgradeMerchandiseBtn);
  ASSERT_TRUE(popup->IsShow());
  StepSeconds(1);  // the window has landed

  const MapManager& catalogue = MapManager::Instance();
  ASSERT_EQ(popup->upgradeMerchandiseElements.size(), catalogue.upgradeMerchandises.size());
  UpgradeMerchandiseElement* first = popup->upgradeMerchandiseElements[0];
  UpgradeMerchandiseElement* second = popup->upgradeMerchandiseElements[1];
  EXPECT_TRUE(Shown(first->lockContent));
  EXPECT_FALSE(Shown(second->upgradeBtn->gameObject())) << "the second line waits for the first";
  EXPECT_TRUE(Shown(second->upgradeBtnLock));

  const float price = catalogue.upgradeMerchandises[0].unlockDiamondCost;
  Tap(first->upgradeBtn);
  EXPECT_EQ(Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::CHANCE_TIPS).level, 1);
  EXPECT_FLOAT_EQ(Data().diamond, 100 - price);
  EXPECT_TRUE(Shown(first->unLockContent));
  EXPECT_TRUE(Shown(second->upgradeBtn->gameObject())) << "the bought line opens the next";
  EXPECT_FALSE(Shown(second->upgradeBtnLock));

  // Short of gems: the tap changes nothing.
  Data().diamond = 0;
  Tap(second->upgradeBtn);
  EXPECT_EQ(Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD).level,
            0);
  EXPECT_FLOAT_EQ(Data().diamond, 0);
  EXPECT_TRUE(popup->IsShow());
}

}  // namespace
