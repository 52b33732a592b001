// The Boosts window in the play scene on the third shipped map: the HUD's Boosts button opens
// it, the free first x2 starts the booster, which the announcement shows, the HUD's booster row
// counts down and every sale pays double; the booster outlives a reload of the scene, and the
// speed item makes the staff walk faster.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/list_event_channel.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "floor/custom_staff_base.h"
#include "hud/main_ui.h"
#include "maps/map_group_stats.h"
#include "maps/map_load_manager.h"
#include "maps/map_stats.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "progression/efficient_operation_ui.h"
#include "progression/global_buff_intro_ui.h"
#include "progression/item_element.h"
#include "scenes/play_scene_fixture.h"
#include "scenes/third_map_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

namespace {

using platform::GameObject;

class BoostsTest : public scene_testing::ThirdMapTest {
 protected:
  EfficientOperationUI* OpenBoosts() {
    MainUI* hud = MainUI::Instance();
    EXPECT_TRUE(Shown(hud->openEfficientOperationBtn->gameObject()));
    GameObject* object =
        platform::Engine::Instance().activeScene().Find("Canvas/Panels/EfficientOperationUI");
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    auto* popup = object->GetComponent<EfficientOperationUI>();
    EXPECT_FALSE(popup->IsShow());
    Tap(hud->openEfficientOperationBtn);
    EXPECT_TRUE(popup->IsShow());
    StepSeconds(1);  // the window has landed
    return popup;
  }
  static ItemElement* Item(EfficientOperationUI* popup, BuyType type) {
    auto it = std::find_if(popup->itemElements.begin(), popup->itemElements.end(),
                           [type](ItemElement* e) { return e->itemStats.type == type; });
    return it == popup->itemElements.end() ? nullptr : *it;
  }
  static std::string CaptionVariant(const ItemElement* item) {
    const auto& vars = item->buyCost->localizedString.variables();
    auto it = vars.find("text");
    if (it == vars.end()) return "";
    return std::get<std::shared_ptr<const platform::LocalizedString>>(it->second)->entryReference();
  }
  BuffData& Buff(BuffType type) { return Data().buffGlobalData.GetBuff(type); }
};

TEST_F(BoostsTest, TheFreeX2ShowsOnTheHudDoublesIncomeAndOutlivesAReload) {
  Data().diamond = 5;
  LoadUntilStarted();
  StepFrames(10);
  EfficientOperationUI* popup = OpenBoosts();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Shown(popup->openMarketingBtn->gameObject())) << "no empty marketing tab";
  ItemElement* x2 = Item(popup, BuyType::X2_REVENUE);
  ASSERT_NE(x2, nullptr);
  EXPECT_EQ(CaptionVariant(x2), "free");

  MainUI* hud = MainUI::Instance();
  EXPECT_FALSE(Shown(hud->boosterRevenueX2));
  Tap(x2->buyBtn);
  EXPECT_TRUE(Buff(BuffType::GOLD_BOOSTER_X2).HasBuff());
  EXPECT_FLOAT_EQ(Buff(BuffType::GOLD_BOOSTER_X2).buffRate, 2);
  EXPECT_FLOAT_EQ(Data().diamond, 5) << "the first x2 is free";
  EXPECT_EQ(CaptionVariant(x2), "item_cost") << "and only the first";
  ASSERT_NE(GlobalBuffIntroUI::Instance(), nullptr);
  EXPECT_TRUE(GlobalBuffIntroUI::Instance()->IsShow());

  StepSeconds(3);  // the announcement has left; the HUD has counted a second or two
  EXPECT_FALSE(GlobalBuffIntroUI::Instance()->IsShow());
  ASSERT_TRUE(Shown(hud->boosterRevenueX2));
  EXPECT_EQ(hud->boosterRevenueX2Txt->text,
            Buff(BuffType::GOLD_BOOSTER_X2).GetBuffCooldownString());
  EXPECT_EQ(hud->boosterGoldInfoText->text, "x2");

  LevelData& level = *MapLoadManager::Instance()->MapStats()->levelData;
  const Number before = level.gold;
  Number sale;
  sale.SetupData(100);
  level.AddGold(sale);
  EXPECT_EQ(level.gold, before.AddNumber(sale));
  EXPECT_EQ(sale.DisplayNumber(), "200");

  // Closed and opened again: the booster still runs and its row shows.
  const double end = Buff(BuffType::GOLD_BOOSTER_X2).buffTime;
  LoadUntilStarted();
  StepSeconds(1.5);
  EXPECT_EQ(Buff(BuffType::GOLD_BOOSTER_X2).buffTime, end);
  EXPECT_TRUE(Shown(MainUI::Instance()->boosterRevenueX2));
}

// The shipped third map has no tutorial, so no stage will come to reveal the button.
TEST_F(BoostsTest, TheButtonShowsFromTheStartOnAThirdMapWithoutTutorial) {
  Data().GetLevelData(2).tutorialStage = 0;
  LoadUntilStarted();
  StepFrames(10);
  ASSERT_TRUE(MapLoadManager::Instance()->LevelConfigStats()->tutorialStats.empty());
  EXPECT_TRUE(Shown(MainUI::Instance()->openEfficientOperationBtn->gameObject()));
}

TEST_F(BoostsTest, TheSpeedItemCostsGemsAndSpeedsTheStaff) {
  Data().diamond = 12;
  LoadUntilStarted();
  StepFrames(10);
  auto staff = platform::Engine::Instance().activeScene().FindObjectsOfType<CustomStaffBase>();
  ASSERT_FALSE(staff.empty());
  const float walk = staff.front()->GetMovementSpeed();
  EfficientOperationUI* popup = OpenBoosts();
  ASSERT_NE(popup, nullptr);
  ItemElement* speed = Item(popup, BuyType::SPEED);
  ASSERT_NE(speed, nullptr);
  Tap(speed->buyBtn);
  EXPECT_FLOAT_EQ(Data().diamond, 12 - speed->itemStats.buyCost);
  EXPECT_TRUE(Buff(BuffType::STAFF_SPEED).HasBuff());
  EXPECT_FLOAT_EQ(staff.front()->GetMovementSpeed(), walk * 1.25f);

  // Short of gems for the x5: nothing is granted and the gems stay.
  ItemElement* x5 = Item(popup, BuyType::X5_REVENUE);
  ASSERT_NE(x5, nullptr);
  StepSeconds(3);
  ASSERT_TRUE(popup->IsShow());
  int shortOfGems = 0;
  auto* channel =
      GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::NOT_ENOUGH_GEMS);
  ASSERT_NE(channel, nullptr);
  auto counter =
      VoidEventChannel::ListenerType::Bind(&shortOfGems, 0, [&shortOfGems] { ++shortOfGems; });
  channel->Register(counter);
  Tap(x5->buyBtn);
  channel->Remove(counter);
  EXPECT_EQ(shortOfGems, 1);
  EXPECT_FALSE(Buff(BuffType::GOLD_BOOSTER_X5).HasBuff());
  EXPECT_FLOAT_EQ(Data().diamond, 12 - speed->itemStats.buyCost);
}

}  // namespace
