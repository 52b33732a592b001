// The shop in the play scene on the shipped maps: the HUD's Shop button and its arrow open it,
// a claim credits gems that are in the save at once and still there after a relaunch, and a gem
// price the player cannot pay opens the short-of-gems window, whose button leads to the shop.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "progression/global_buff_intro_ui.h"
#include "progression/insufficient_gems_ui.h"
#include "progression/shop_button.h"
#include "progression/shop_ui.h"
#include "progression/upgrade_merchandise_element.h"
#include "progression/upgrade_merchandise_popup.h"
#include "scenes/play_scene_fixture.h"
#include "support/scripted_rewarded_ads.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

namespace {

using platform::GameObject;

bool Shown(const platform::Component* c) {
  return c && c->gameObject()->activeInHierarchy();
}

template <class T>
T* FindInScene() {
  auto found = platform::Engine::Instance().activeScene().FindObjectsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

class ShopSceneTest : public testing_support::WithScriptedAds<scene_testing::PlaySceneTest> {
 protected:
  ShopSceneTest() : WithScriptedAds(Content::Shipped) {}

  // Starts on map index `map`, its tutorial done and its greeting seen.
  void LoadMap(int map) {
    Data().mapGroupThemeData.isSelectTheme = true;
    Data().mapCurrentId = map;
    LevelData& level = Data().GetLevelData(map);
    level.tutorialStage = 100;
    level.isFirstStart = false;
    ASSERT_NE(LoadUntilStarted(), nullptr);
    StepSeconds(1.5);  // the start-of-game popups done, a per-second refresh run
  }
  ShopButton* GemOffer(ShopUI* shop) {
    for (ShopButton* offer : shop->shopButtons) {
      if (offer->statsConfig.type == ButtonType::ADS_GET_GEM) return offer;
    }
    return nullptr;
  }
};

TEST_F(ShopSceneTest, TheShopButtonOpensTheShopAndClaimedGemsAreSavedAndKeptOnRelaunch) {
  LoadMap(3);
  MainUI* hud = MainUI::Instance();
  ASSERT_TRUE(Shown(hud->openShopBtn));
  EXPECT_TRUE(Shown(hud->arrowShop)) << "every offer has its claims left";
  auto* shop = FindInScene<ShopUI>();
  ASSERT_NE(shop, nullptr);
  Tap(hud->openShopBtn);
  ASSERT_TRUE(shop->IsShow());
  StepSeconds(1);  // the window has landed
  ShopButton* gems = GemOffer(shop);
  ASSERT_NE(gems, nullptr);
  const float before = Data().diamond;
  const int value = gems->statsConfig.value;

  Tap(gems->mainBtn);  // today's free claim
  ads_.answer = AdsResult::success;
  Tap(gems->mainBtn);  // an ad watched to the end
  EXPECT_EQ(ads_.requests, std::vector<AdsLocation>{AdsLocation::get_gem_shop});
  StepSeconds(4);  // the gems have flown into the counter
  EXPECT_FLOAT_EQ(Data().diamond, before + 2.f * value);
  // Written at once, not at the next autosave.
  LocalDataCustom saved = OnDisk();
  EXPECT_FLOAT_EQ(saved.diamond, before + 2.f * value);
  const ButtonShopData* claims = saved.shopData.GetButtonShopData(ButtonType::ADS_GET_GEM);
  ASSERT_NE(claims, nullptr);
  EXPECT_EQ(claims->claimCount, 1);
  EXPECT_TRUE(claims->isClaimFirstTime);

  Restart();
  InstallPlayScene();
  ASSERT_NE(LoadUntilStarted(), nullptr);
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(Data().diamond, before + 2.f * value);
  shop = FindInScene<ShopUI>();
  ASSERT_NE(shop, nullptr);
  Tap(MainUI::Instance()->openShopBtn);
  ASSERT_TRUE(shop->IsShow());
  EXPECT_EQ(GemOffer(shop)->btnLocalizeEvent->text(), "<sprite=3> 2/3")
      << "the free claim and one of three ad claims are used today";
}

// A booster won in the shop is announced over the game, and runs on the HUD's timer.
TEST_F(ShopSceneTest, ABoosterClaimIsAnnouncedAndRuns) {
  LoadMap(3);
  auto* shop = FindInScene<ShopUI>();
  ASSERT_NE(shop, nullptr);
  Tap(MainUI::Instance()->openShopBtn);
  StepSeconds(1);
  ShopButton* speed = nullptr;
  for (ShopButton* offer : shop->shopButtons) {
    if (offer->statsConfig.type == ButtonType::ADS_SPEED) speed = offer;
  }
  ASSERT_NE(speed, nullptr);
  GlobalBuffIntroUI* intro = GlobalBuffIntroUI::Instance();
  ASSERT_NE(intro, nullptr);
  ASSERT_FALSE(intro->IsShow());
  ads_.answer = AdsResult::success;
  Tap(speed->mainBtn);
  EXPECT_TRUE(intro->IsShow()) << "the announcement";
  EXPECT_TRUE(Data().buffGlobalData.GetBuff(BuffType::STAFF_SPEED).HasBuff());
  EXPECT_TRUE(OnDisk().buffGlobalData.GetBuff(BuffType::STAFF_SPEED).HasBuff()) << "saved at once";
}

TEST_F(ShopSceneTest, AShortGemPriceOpensTheShortOfGemsWindowWhoseButtonOpensTheShop) {
  Data().diamond = 0;
  LoadMap(2);
  MainUI* hud = MainUI::Instance();
  auto* perks = FindInScene<UpgradeMerchandisePopup>();
  auto* shortOfGems = FindInScene<InsufficientGemsUI>();
  auto* shop = FindInScene<ShopUI>();
  ASSERT_TRUE(perks && shortOfGems && shop);
  Tap(hud->openUpgradeMerchandiseBtn);
  ASSERT_TRUE(perks->IsShow());
  StepSeconds(1);
  ASSERT_FALSE(perks->upgradeMerchandiseElements.empty());
  UpgradeMerchandiseElement* first = perks->upgradeMerchandiseElements[0];

  Tap(first->upgradeBtn);
  EXPECT_TRUE(shortOfGems->IsShow());
  EXPECT_EQ(Data().GetUpgradeMerchandiseData(first->Type()).level, 0);
  EXPECT_FLOAT_EQ(Data().diamond, 0);
  StepSeconds(1);
  Tap(shortOfGems->moveToShopBtn);
  EXPECT_FALSE(shortOfGems->IsShow());
  EXPECT_TRUE(shop->IsShow());
  EXPECT_FLOAT_EQ(Data().diamond, 0);
}

}  // namespace
