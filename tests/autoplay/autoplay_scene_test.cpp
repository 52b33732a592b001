// The autoplayer in the play scene on the test catalogue: it plays only by tapping, through the
// event system, and gets from a fresh save through the theme choice to a map, and from a map's
// first line to every line at its top level and on to the next map; what it counts as earned
// and its offline pacing probe.

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "autoplay/autoplayer.h"
#include "data/level_data.h"
#include "data/product_machine_data.h"
#include "floor/custom_guest.h"
#include "floor/order_pos.h"
#include "floor/zone_order.h"
#include "grid/grid.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "platform/templates.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/arena_pass_ui.h"
#include "progression/efficient_operation_ui.h"
#include "progression/map_pass.h"
#include "progression/map_pass_ui.h"
#include "progression/pass_reward_ui.h"
#include "scenes/gameplay_scene.h"
#include "scenes/play_scene_fixture.h"
#include "scenes/third_map_fixture.h"
#include "ui/sound_manager.h"

namespace {

class AutoplaySceneTest : public scene_testing::PlaySceneTest {
 protected:
  Autoplayer* StartPlaying() {
    platform::GameObject* host = platform::CreateGameObject("Autoplay");
    platform::DontDestroyOnLoad(host);
    auto* player = host->AddComponent<Autoplayer>();
    platform::Engine::Instance().scenes().LoadScene(kGamePlaySceneName);
    return player;
  }

  static bool Full(const ProductMachineLevel& line) {
    return line.productMachineData->exp == line.productStats->MaxLevel() &&
           line.productMachineData->level == line.productStats->productMaxStar;
  }
};

TEST_F(AutoplaySceneTest, OnAFreshSaveItPicksTheThemeByTappingTheCard) {
  Data().mapGroupThemeData.isSelectTheme = false;
  Autoplayer* player = StartPlaying();
  StepSeconds(12);
  MapLoadManager* driver = MapLoadManager::Instance();
  ASSERT_NE(driver, nullptr);
  EXPECT_TRUE(Data().mapGroupThemeData.isSelectTheme);
  EXPECT_TRUE(driver->isGameStart) << "the map loaded after the start button was tapped";
  EXPECT_EQ(player->Actions().at("pick theme"), 1);
  EXPECT_EQ(player->Actions().at("start theme"), 1);
}

TEST_F(AutoplaySceneTest, LevelsEveryLineToItsTopOneTappedLevelAtATimeThenMovesOn) {
  Data().mapGroupThemeData.isSelectTheme = true;
  // Gold enough for the whole map, so the test is about the taps, not the pace of sales.
  Data().GetLevelData(0).gold.SetupData({0, 0, 0, 1});
  // Past the map's two tutorial stages: the lines' price tags are out from the start.
  Data().GetLevelData(0).tutorialStage = 2;
  Autoplayer* player = StartPlaying();

  ProductManager* registry = nullptr;
  auto allFull = [&] {
    registry = ProductManager::Instance();
    if (!registry || !registry->isGameStart || registry->machineLevels.empty()) return false;
    for (const ProductMachineLevel* line : registry->machineLevels) {
      if (!Full(*line)) return false;
    }
    return true;
  };
  for (int second = 0; second < 300 && !allFull(); ++second) StepSeconds(1);
  ASSERT_TRUE(allFull()) << player->Summary();
  // The burger, drinks and belt lines of town_0.
  ASSERT_EQ(registry->machineLevels.size(), 3u);

  // Each line was opened (two of them for a price) and every machine's box tapped open.
  for (const ProductMachineLevel* line : registry->machineLevels) {
    for (const ProductMachine* machine : line->productMachines) {
      EXPECT_TRUE(machine->isUnlock)
          << line->gameObject()->name() << " machine " << machine->levelUnlock;
    }
  }
  EXPECT_EQ(player->Actions().at("unlock line"), 3);
  // One tap, one level: the press is let go before the level button starts repeating.
  int levelsBought = 0;
  for (const ProductMachineLevel* line : registry->machineLevels) {
    levelsBought += line->productMachineData->exp - 1;
  }
  EXPECT_EQ(player->Actions().at("level up"), levelsBought);
  ASSERT_EQ(player->Maps().size(), 1u);
  const Autoplayer::MapRecord& first = player->Maps()[0];
  ASSERT_TRUE(first.fullTime);
  // With gold for everything there was always something to buy.
  EXPECT_EQ(first.longestDry, 0);
  EXPECT_FALSE(first.drySince);
  // Nothing covered what it wanted to tap, so nothing had to be tapped away.
  EXPECT_EQ(player->Actions().count("tap outside"), 0u);

  // Then it leaves the finished map through the business growth window.
  for (int second = 0; second < 60 && player->Maps().size() < 2; ++second) StepSeconds(1);
  ASSERT_EQ(player->Maps().size(), 2u) << player->Summary();
  EXPECT_EQ(player->Actions().at("expand to the next map"), 1);
  EXPECT_EQ(Data().mapCurrentId, 1);
  EXPECT_EQ(player->Maps()[1].mapIndex, 1);
  EXPECT_TRUE(player->Maps()[0].endTime);

  // A later map's registry can come to live at the address of the one before; it is still a
  // new map (rebinding the same registry to the next index stands for that).
  registry = ProductManager::Instance();
  ASSERT_TRUE(registry);
  registry->BindMap(registry->mapStats, 2);
  StepSeconds(1);
  ASSERT_EQ(player->Maps().size(), 3u) << player->Summary();
  EXPECT_EQ(player->Maps()[2].mapIndex, 2);
  EXPECT_TRUE(player->Maps()[1].endTime);
}

TEST_F(AutoplaySceneTest, CollectsAPileOfTipsByTouchingIt) {
  Data().mapGroupThemeData.isSelectTheme = true;
  Data().GetLevelData(0).tutorialStage = 2;
  Autoplayer* player = StartPlaying();
  StepSeconds(4);
  MapLoadManager* driver = MapLoadManager::Instance();
  ASSERT_TRUE(driver && driver->isGameStart);
  // No tips are bought on this map, so a pile only comes from the tutorial's gift.
  OrderPos* seat = driver->zoneOrder->OrderPosList().at(0);
  StepSeconds(10);
  ASSERT_EQ(player->Actions().count("collect tips"), 0u);
  seat->ForceTips();
  // Taken within a few taps' time: the pile is touched, not waited out.
  for (int i = 0; i < 30 && seat->Tips().Compare(0) > 0; ++i) StepSeconds(0.1);
  EXPECT_EQ(seat->Tips().Compare(0), 0) << player->Summary();
  EXPECT_EQ(player->Actions().at("collect tips"), 1);
}

TEST_F(AutoplaySceneTest, CountsAGainInTheFrameOfAPurchase) {
  Data().mapGroupThemeData.isSelectTheme = true;
  Data().GetLevelData(0).tutorialStage = 2;
  Autoplayer* player = StartPlaying();
  StepSeconds(4);
  ProductManager* registry = ProductManager::Instance();
  ASSERT_TRUE(registry && registry->isGameStart);
  // No sale of its own in the frame counted.
  for (CustomGuest* guest :
       platform::Engine::Instance().activeScene().FindObjectsOfType<CustomGuest>()) {
    guest->gameObject()->SetActive(false);
  }
  StepSeconds(1);
  const double before = player->GoldEarned();
  Number sale;
  sale.SetupData(100);
  const double gained = registry->levelData->AddGold(sale).ToDouble();  // boosted, if running
  Number price;
  price.SetupData(60);
  registry->levelData->SubtractGold(price);
  StepFrames(1);
  EXPECT_DOUBLE_EQ(player->GoldEarned() - before, gained);
}

TEST_F(AutoplaySceneTest, ProbesTheOfflinePayoutEveryIntervalAndStartsAgainOnANewMap) {
  Data().mapGroupThemeData.isSelectTheme = true;
  Data().GetLevelData(0).tutorialStage = 2;
  Autoplayer* player = StartPlaying();
  player->offlineProbe.intervalSeconds = 20;
  StepSeconds(4);
  ProductManager* registry = ProductManager::Instance();
  ASSERT_TRUE(registry && registry->isGameStart);
  const double mapStart = player->Maps().at(0).startTime;
  StepSeconds(45);
  const std::vector<OfflineReading>& readings = player->OfflineReadings();
  ASSERT_EQ(readings.size(), 2u) << player->Summary();
  for (const OfflineReading& r : readings) {
    EXPECT_EQ(r.mapIndex, 0);
    EXPECT_NEAR(r.windowSeconds, 20, 0.05);
    EXPECT_FALSE(r.offered) << "the first two maps never offer the payout";
  }
  EXPECT_NEAR(readings[0].time, mapStart + 20, 0.05);
  EXPECT_GT(readings[1].activePerMinute, 0) << "the open line sold";
  EXPECT_GT(readings[1].offlineGold, 0);
  // Starting without gold, it had to wait for sales with nothing to buy.
  const Autoplayer::MapRecord& first = player->Maps()[0];
  EXPECT_TRUE(first.longestDry > 0 || first.drySince) << player->Summary();
  EXPECT_LT(first.longestDry, 49);

  // On the next map the window starts with the map: nothing of the last map is counted in.
  registry->BindMap(registry->mapStats, 2);
  StepSeconds(1);
  ASSERT_EQ(player->Maps().size(), 2u);
  const double secondStart = player->Maps()[1].startTime;
  StepSeconds(15);
  EXPECT_EQ(readings.size(), 2u) << "too early on the new map";
  StepSeconds(10);
  ASSERT_EQ(readings.size(), 3u);
  EXPECT_EQ(readings[2].mapIndex, 2);
  EXPECT_NEAR(readings[2].time - readings[2].windowSeconds, secondStart, 0.05);
  EXPECT_TRUE(readings[2].offered);
}

TEST_F(AutoplaySceneTest, TheWorthTakesThePayoutsMeanOverTheWindow) {
  Data().mapGroupThemeData.isSelectTheme = true;
  Data().GetLevelData(0).tutorialStage = 2;
  Autoplayer* player = StartPlaying();
  player->offlineProbe.intervalSeconds = 20;
  player->offlineProbe.sampleSeconds = 1;
  const std::vector<OfflineReading>& readings = player->OfflineReadings();
  for (int i = 0; i < 3000 && readings.empty(); ++i) StepFrames(1);
  ASSERT_EQ(readings.size(), 1u);
  // From now on only the payout's rate moves: a quarter into the window it goes up.
  player->tapInterval = 1e9f;
  StepSeconds(5);
  Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::OFFLINE_REVENUE).level += 3;
  for (int i = 0; i < 3000 && readings.size() < 2; ++i) StepFrames(1);
  ASSERT_EQ(readings.size(), 2u);
  const double before = readings[0].offlineGold;
  const double after = readings[1].offlineGold;
  ASSERT_GT(before, 0);
  ASSERT_GT(after, before);
  // Within one sample's share of the step.
  EXPECT_NEAR(readings[1].offlineMeanGold, (5 * before + 15 * after) / 20, (after - before) / 20);
}

// The pacing report reads these lines: its parser's test holds the same texts.
// On the third shipped map, where the HUD offers the Boosts window.
class AutoplayThirdMapTest : public scene_testing::ThirdMapTest {};

TEST_F(AutoplayThirdMapTest, TakesTheFreeX2ThroughTheBoostsWindowAndClosesIt) {
  Data().diamond = 0;
  // The map's pass already claimed, so no gems come in meanwhile.
  Data().GetLevelData(2).battlePassData = {true, true};
  platform::GameObject* host = platform::CreateGameObject("Autoplay");
  platform::DontDestroyOnLoad(host);
  auto* player = host->AddComponent<Autoplayer>();
  LoadUntilStarted();
  for (int i = 0; i < 300 && !Data().tutorialFreeData.isItemX2RevenueFreeClaim; ++i) {
    StepSeconds(0.1);
  }
  EXPECT_TRUE(Data().tutorialFreeData.isItemX2RevenueFreeClaim) << player->Summary();
  EXPECT_TRUE(Data().buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X2).HasBuff());
  EXPECT_FLOAT_EQ(Data().diamond, 0) << "the free item costs nothing";
  StepSeconds(10);
  auto* window =
      platform::Engine::Instance().activeScene().FindObjectOfType<EfficientOperationUI>(true);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsShow()) << "closed once nothing is left worth taking";
  ASSERT_EQ(player->Actions().count("take boost"), 1u);
  EXPECT_EQ(player->Actions().at("take boost"), 1);
}

TEST_F(AutoplayThirdMapTest, ClaimsBothPassTracksOfTheReachedMapsAndClosesThePass) {
  for (int id : {0, 1}) Data().GetLevelData(id).isBuildDone = true;
  platform::GameObject* host = platform::CreateGameObject("Autoplay");
  platform::DontDestroyOnLoad(host);
  auto* player = host->AddComponent<Autoplayer>();
  LoadUntilStarted();
  for (int i = 0; i < 600 && map_pass::NotReceivedEverywhere(Data()) > 0; ++i) StepSeconds(0.1);
  for (int id : {0, 1, 2}) {
    const BattlePassData& claims = Data().GetLevelData(id).battlePassData;
    EXPECT_TRUE(claims.isNormalReceived && claims.isGoldReceived) << "map " << id;
  }
  EXPECT_FALSE(Data().HasLevelData(3)) << "a map not reached stays unclaimed";
  StepSeconds(10);
  auto* arena = platform::Engine::Instance().activeScene().FindObjectOfType<ArenaPassUI>(true);
  ASSERT_NE(arena, nullptr);
  EXPECT_FALSE(arena->IsShow() || arena->mapPassUI->IsShow() ||
               arena->mapPassUI->passRewardUI->IsShow())
      << "closed once nothing is left to claim";
  // One press per track collects the whole group.
  ASSERT_EQ(player->Actions().count("claim pass"), 1u) << player->Summary();
  EXPECT_EQ(player->Actions().at("claim pass"), 2);
}

TEST(OfflineReadingTest, LogText) {
  OfflineReading r;
  r.mapIndex = 2;
  r.windowSeconds = 180;
  r.activePerMinute = 300;
  r.offlineGold = 5400;
  r.offlineMeanGold = 4500;
  EXPECT_EQ(r.LogText(),
            "offline probe on map 2: 120 min away pays 5400 gold now, 4500 on average over the "
            "last 180 s; active 300 gold/min; worth 15.0 min of play");
  r.mapIndex = 0;
  r.activePerMinute = 0;
  r.boosted = true;
  r.offered = false;
  EXPECT_FALSE(r.MinutesOfPlay());
  EXPECT_EQ(r.LogText(),
            "offline probe on map 0: 120 min away pays 5400 gold now, 4500 on average over the "
            "last 180 s; active 0 gold/min; no active income; booster ran; not offered on this "
            "map");
}

}  // namespace
