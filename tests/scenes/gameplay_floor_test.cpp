// The play scene's load spawns the floor: guests, seats, staff and pass tables land in the
// scene's zones, the kitchens work their lines, and service starts with the game.

#include <gtest/gtest.h>

#include <memory>

#include "floor/custom_guest.h"
#include "floor/custom_staff_base.h"
#include "floor/custom_staff_normal.h"
#include "floor/floor_templates.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "floor/zone_order.h"
#include "grid/grid.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "platform/templates.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/product_templates.h"
#include "scenes/gameplay_scene.h"
#include "scenes/play_scene_fixture.h"
#include "ui/sound_manager.h"

namespace {

class GamePlayFloorTest : public scene_testing::PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;  // straight to map 0 of the test catalogue
  }
};

TEST_F(GamePlayFloorTest, TheLoadSpawnsTheFloorIntoTheZonesAndServiceStarts) {
  platform::Engine::Instance().scenes().LoadScene(kGamePlaySceneName);
  StepSeconds(0.5);
  MapLoadManager* driver = MapLoadManager::Instance();
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(driver->ConfigurationError().empty()) << driver->ConfigurationError();
  StepSeconds(3);
  ASSERT_TRUE(driver->isGameStart);

  // town_0: two guests and the belt guest (the guest configured in a kitchen is not spawned
  // here), two single seats and a table of two, two cooks and a helper in the kitchen, a chef
  // and a pass table in the back kitchen.
  EXPECT_EQ(driver->zoneOrder->CustomBases().size(), 3u);
  EXPECT_EQ(driver->zoneOrder->OrderPosList().size(), 4u);
  EXPECT_EQ(driver->zoneOrder->OrderPosGroups().size(), 1u);
  EXPECT_EQ(driver->zoneMake->CustomBases().size(), 3u);
  EXPECT_EQ(driver->zoneMakeIndir->CustomBases().size(), 1u);
  EXPECT_EQ(driver->zoneMakeIndir->orderTablePosList.size(), 1u);
  // The configured cook works; the other waits for its upgrade; the chef is free.
  const auto& cooks = driver->zoneMake->CustomBases();
  EXPECT_TRUE(dynamic_cast<CustomStaffNormal*>(cooks[0])->IsUnlock());
  EXPECT_FALSE(dynamic_cast<CustomStaffNormal*>(cooks[1])->IsUnlock());
  EXPECT_EQ(driver->zoneMakeIndir->CustomAvailables().size(), 1u);
  // Each kitchen's lines queue their cooking in that kitchen.
  ProductManager* registry = driver->productManager;
  ASSERT_GE(registry->machineLevels.size(), 2u);
  EXPECT_EQ(registry->machineLevels[0]->myZone, static_cast<IMakeTaskZone*>(driver->zoneMake));
  EXPECT_EQ(registry->machineLevels[1]->myZone, static_cast<IMakeTaskZone*>(driver->zoneMakeIndir));
  EXPECT_EQ(registry->mapStats, driver->MapStats());
  // The one open seat has taken a guest, and the cook has come for the order.
  EXPECT_EQ(driver->zoneOrder->CustomAvailables().size(), 2u);
  EXPECT_TRUE(driver->zoneOrder->availableOrderPosList.empty());
  StepSeconds(3);
  const auto& guests = driver->zoneOrder->CustomBases();
  const CustomBase* free = driver->zoneOrder->CustomAvailables().front();
  auto* seated = dynamic_cast<CustomGuest*>(guests[0] == free ? guests[1] : guests[0]);
  ASSERT_NE(seated, nullptr);
  EXPECT_NE(seated->productOrderInfor, nullptr) << "its order was taken";
}

// While a cook works a dish, a pie over the clock above them fills with the cooking time; the
// clock and its pie go away full with the dish done.
TEST_F(GamePlayFloorTest, TheCookingCountdownFillsOverTheCook) {
  MapLoadManager* driver = LoadUntilStarted();
  ASSERT_NE(driver, nullptr);
  auto* cook = dynamic_cast<CustomStaffBase*>(driver->zoneMake->CustomBases().front());
  ASSERT_NE(cook, nullptr);
  ASSERT_NE(cook->cooldownImage, nullptr);
  ASSERT_TRUE(
      cook->cooldownImage->gameObject()->transform().IsChildOf(&cook->cooldownIcon->transform()))
      << "the pie sits on the clock";
  auto cooking = [cook] { return cook->cooldownIcon->activeInHierarchy(); };
  for (int i = 0; i < 1200 && !cooking(); ++i) StepFrames(1);
  ASSERT_TRUE(cooking()) << "the cook never started a dish";
  const float early = cook->cooldownImage->fillAmount;
  EXPECT_LT(early, 0.5f);
  StepFrames(6);
  ASSERT_TRUE(cooking()) << "a dish takes longer than a tenth of a second";
  EXPECT_GT(cook->cooldownImage->fillAmount, early);
  for (int i = 0; i < 1200 && cooking(); ++i) StepFrames(1);
  EXPECT_FALSE(cooking()) << "the dish was done";
  EXPECT_FLOAT_EQ(cook->cooldownImage->fillAmount, 1.f);
}

// Everything the play scene and the templates it spawns from draw with (bodies, bubbles,
// coins, boxes, chairs, icons) is named from code; each of those names is in the atlas, so the
// first minutes of a map log no missing sprite.
TEST_F(GamePlayFloorTest, NothingTheSceneSpawnsAsksForASpriteTheAtlasLacks) {
  platform::Engine::Instance().scenes().LoadScene(kGamePlaySceneName);
  StepSeconds(4);
  ASSERT_TRUE(MapLoadManager::Instance()->isGameStart);
  for (const char* name :
       {kGuestTemplate, kStaffTemplate, kPartTimeStaffTemplate, kOrderPosTemplate,
        kTableGroupTemplate, kPassTableTemplate, kCashierTemplate, kProductLineTemplate,
        kMachineTemplate, "Decoration"}) {
    ASSERT_NE(platform::Instantiate(name, nullptr), nullptr) << name;
  }
  StepFrames(2);
  for (const auto& line : log_) {
    EXPECT_EQ(line.text.find("no sprite named"), std::string::npos) << line.text;
  }
}

}  // namespace
