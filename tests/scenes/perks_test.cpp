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
#include "progression/merchandise_shop.h"
#include "progression/upgrade_merchandise_element.h"
#include "progression/upgrade_merchandise_popup.h"
#include "scenes/play_scene_fixture.h"
#include "scenes/third_map_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

namespace {

using platform::GameObject;

using PerksTest = scene_testing::ThirdMapTest;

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
  // Before their first level the rows read what is in force: a chance gives 0 %, a value line
  // its base.
  auto valueShown = [&](size_t row) {
    const auto& vars =
        popup->upgradeMerchandiseElements[row]->infoLocalizeEvent->localizedString.variables();
    auto it = vars.find("value");
    return it == vars.end() ? std::string() : std::get<std::string>(it->second);
  };
  const auto& effect = catalogue.upgradeMerchandises[2];
  ASSERT_EQ(effect.upgradeMerchandiseType, UpgradeMerchandiseType::AD_BOOSTER_EFFECT);
  EXPECT_EQ(valueShown(0), "0" + catalogue.upgradeMerchandises[0].rate);
  EXPECT_EQ(valueShown(2),
            merchandise_shop::FloatText(effect.merchandiseStats.baseValue) + effect.rate);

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
