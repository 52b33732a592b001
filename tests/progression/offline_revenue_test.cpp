// Coming back to the play scene on the shipped content after time away: which absences are
// offered, the window's time, bar and amount, and what collecting pays (single, doubled by a
// watched video, multiplied again by a running booster), once, with the time cleared after;
// and that the autoplayer's pacing probe names that payout.
// The amount itself is checked by hand on the test catalogue.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "autoplay/offline_probe.h"
#include "core/rewarded_ads.h"
#include "data/save_store_fixture.h"
#include "floor/custom_guest.h"
#include "grid/grid.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "maps/theme_order.h"
#include "maps/zone_stats.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/house_ad_network.h"
#include "platform/input.h"
#include "platform/render_device.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "production/product_machine.h"
#include "production/product_manager.h"
#include "progression/efficient_operation.h"
#include "progression/offline_revenue_ui.h"
#include "scenes/gameplay_scene.h"
#include "scenes/play_scene_fixture.h"
#include "services/bootstrap.h"
#include "services/house_ad_card.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_base.h"
#include "ui/popup_smooth_show.h"
#include "ui/sound_manager.h"
#include "values/time_utils.h"

namespace {

using std::chrono::milliseconds;

class ScriptedAds : public RewardedAds {
 public:
  void ShowRewardAds(AdsLocation location, AdsCallBack callBack) override {
    requests.push_back(location);
    callBack(answer);
  }
  AdsResult answer = AdsResult::skip;
  std::vector<AdsLocation> requests;
};

// Answers when told, as a real video does after it has played.
class LateAds : public RewardedAds {
 public:
  void ShowRewardAds(AdsLocation, AdsCallBack callBack) override { pending = std::move(callBack); }
  AdsCallBack pending;
};

class OfflineRevenueTest : public scene_testing::PlaySceneTest {
 protected:
  explicit OfflineRevenueTest(Content content = Content::Shipped) : PlaySceneTest(content) {}
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
  }
  // A new process: the engine and the play scene.
  void StartProcess() {
    platform::Engine::Reset();
    InstallPlayScene();
  }

  // The save of a player who has played map `levelId` (its first line open with `machines` of
  // its machines unboxed) and left `awayMinutes` ago; none: a save that never played.
  void CameBack(int levelId, std::optional<double> awayMinutes, int machines = 1, int star = 0) {
    LocalDataCustom& data = Data();
    data.mapCurrentId = levelId;
    LevelData& level = data.GetLevelData(levelId);
    level.isFirstStart = false;  // no new-map intro
    level.tutorialStage = 99;    // its tutorial long done
    const MapStats& map = *MapManager::Instance()
                               .GetLevelConfigStats(levelId, ThemeOrderOf(data.mapGroupThemeData))
                               .mapStats;
    for (const auto& zone : map.zoneBaseStats) {
      const auto* lines = ProductLinesOf(zone.get());
      if (!lines || lines->empty()) continue;
      const ProductMachineLevelStats& line = lines->front();
      ProductMachineData& record = level.GetProductMachineData(line.productStats->ProductType());
      record.level = machines > 0 ? star : -1;
      for (int i = 0; i < machines; ++i) {
        record.AddUnbox(line.productMachineStats[static_cast<size_t>(i)].levelUnlock);
      }
      break;
    }
    if (awayMinutes) {
      data.offlineData.lastOnlineTime = TimeUtils::GetTotalMilliseaconds() - *awayMinutes * 60000;
    }
  }

  OfflineRevenueUI* Load() {
    StartProcess();
    LoadUntilStarted(3000);
    StepFrames(10);
    return platform::Engine::Instance().activeScene().FindObjectOfType<OfflineRevenueUI>();
  }
  // No sale while a test counts the gold: the guests stay out.
  static void CloseTheDoors() {
    for (CustomGuest* guest :
         platform::Engine::Instance().activeScene().FindObjectsOfType<CustomGuest>()) {
      guest->gameObject()->SetActive(false);
    }
  }
  void StepUntilPaid(const OfflineRevenueUI* offline) {
    for (int i = 0; i < 600 && offline->IsCollecting(); ++i) StepFrames(1);
    EXPECT_FALSE(offline->IsCollecting()) << "the coins never landed";
  }
  LevelData& Level() { return *MapLoadManager::Instance()->MapStats()->levelData; }
  float MinutesSaved() { return Data().offlineData.minOffline; }
};

// The same on the test catalogue, whose sums can be done by hand.
class OfflineAmountTest : public OfflineRevenueTest {
 protected:
  OfflineAmountTest() : OfflineRevenueTest(Content::TestCatalogue) {}
};

TEST_F(OfflineRevenueTest, WhatIsOfferedOnReturn) {
  struct Case {
    const char* what;
    int levelId;
    std::optional<double> away;  // minutes
    int machines;                // unboxed on the first line
    bool buildDone;
    bool offered;
    float minutesKept;
  };
  const Case cases[] = {
      {"a save that never played", 2, std::nullopt, 1, false, false, 0},
      {"exactly five minutes", 2, 5, 1, false, false, 5},
      {"five and a half minutes", 2, 5.5, 1, false, true, 5.5f},
      {"an hour on the first map: kept for later", 0, 60, 1, false, false, 60},
      {"an hour on the second map: kept for later", 1, 60, 1, false, false, 60},
      {"no open machine", 2, 60, 0, false, false, 60},
      {"a completed map", 2, 60, 1, true, false, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data().SetupDefault();
    Data().InitData();
    Data().MapGroupThemeData().isSelectTheme = true;
    CameBack(c.levelId, c.away, c.machines);
    Data().GetLevelData(c.levelId).isBuildDone = c.buildDone;
    OfflineRevenueUI* offline = Load();
    ASSERT_NE(offline, nullptr);
    StepSeconds(1);
    EXPECT_EQ(offline->offlineRewardPopup->IsShow(), c.offered);
    EXPECT_NEAR(MinutesSaved(), c.minutesKept, 1e-3);
    EXPECT_EQ(offline->goldReward.Compare(0) > 0, c.machines > 0 && c.away.has_value());
  }
}

TEST_F(OfflineRevenueTest, TenHoursAwayCountTwoHoursWithTheBarFull) {
  CameBack(2, 600);
  OfflineRevenueUI* offline = Load();
  ASSERT_NE(offline, nullptr);
  ASSERT_TRUE(offline->offlineRewardPopup->IsShow());
  EXPECT_FLOAT_EQ(MinutesSaved(), 120);
  EXPECT_FLOAT_EQ(offline->timeBar->fill, 1);
  EXPECT_EQ(offline->currentTimeTxt->text, "2H 00M");
  EXPECT_EQ(offline->maxTimeTxt->text, "2H 00M");
  EXPECT_EQ(offline->goldRewardTxt->text, "<sprite=0>" + offline->goldReward.DisplayNumber());
  // Paid as two hours.
  EXPECT_EQ(offline->goldReward, OfflineRevenueUI::CalculatorGoldReward(120));
}

// The built-in player's pacing probe logs what two hours away would pay: it must be what the
// window pays on a return after two hours, for the same map and merchandise.
TEST_F(OfflineRevenueTest, ThePacingProbeNamesWhatTwoHoursAwayPay) {
  struct Case {
    const char* what;
    int machines;
    int star;
    int revenueLevel;  // merchandise levels
    int capLevel;
    float capSeconds;  // the catalogue's maxOfflineMinute
  };
  const Case cases[] = {
      {"one machine, nothing bought", 1, 0, 0, 0, 7200},
      {"two machines at one star", 2, 1, 0, 0, 7200},
      {"offline revenue and a longer cap bought", 1, 0, 4, 3, 7200},
      {"a one-hour cap cuts the two hours", 1, 0, 2, 0, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data().SetupDefault();
    Data().InitData();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::OFFLINE_REVENUE).level =
        c.revenueLevel;
    Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::OFFLINE_REAWRD_TIME).level =
        c.capLevel;
    CameBack(2, OfflineProbe::kAwayMinutes, c.machines, c.star);
    MapManager::Instance().offlineRevenueStats.maxOfflineMinute = c.capSeconds;
    OfflineRevenueUI* offline = Load();
    ASSERT_NE(offline, nullptr);
    CloseTheDoors();
    const Number probed = OfflineProbe::AwayPays();
    ASSERT_GT(probed.Compare(0), 0);
    auto* window = static_cast<PopupSmoothShow*>(offline->offlineRewardPopup);
    ASSERT_TRUE(window->IsShow());
    StepSeconds(1);
    const Number before = Level().gold;
    Tap(window->close);
    StepUntilPaid(offline);
    EXPECT_EQ(Level().gold, before.AddNumber(probed));
  }
}

TEST_F(OfflineRevenueTest, TwoAbsencesAddUpUntilCollected) {
  CameBack(2, 40);
  OfflineRevenueUI* offline = Load();
  ASSERT_NE(offline, nullptr);
  EXPECT_NEAR(MinutesSaved(), 40, 1e-3);
  // Sent to the background without collecting; back 40 minutes later.
  offline->offlineRewardPopup->SetStatsPopup(false);
  platform::Application::Pause(true);
  clock_->Advance(std::chrono::minutes(40));
  platform::Application::Pause(false);
  EXPECT_NEAR(MinutesSaved(), 80, 1e-3);
  EXPECT_TRUE(offline->offlineRewardPopup->IsShow()) << "shown again on resume";
  EXPECT_EQ(offline->currentTimeTxt->text, "1H 20M");
}

TEST_F(OfflineRevenueTest, ClosingTheWindowPaysOnceWhenTheCoinsLand) {
  struct Case {
    const char* what;
    std::optional<AdsResult> video;  // none: the Collect button
    bool x5Running;
    float paid;  // times the amount offered
  };
  const Case cases[] = {
      {"collect", std::nullopt, false, 1},
      {"x2, video skipped", AdsResult::skip, false, 1},
      {"x2, video watched", AdsResult::success, false, 2},
      {"x2, video watched, x5 running", AdsResult::success, true, 10},
  };
  ScriptedAds ads;
  RewardedAds::Install(&ads);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data().SetupDefault();
    Data().InitData();
    Data().MapGroupThemeData().isSelectTheme = true;
    CameBack(2, 90);
    if (c.x5Running) Data().buffGlobalData.Buff(BuffType::GOLD_BOOSTER_X5, 5, 30);
    OfflineRevenueUI* offline = Load();
    ASSERT_NE(offline, nullptr);
    CloseTheDoors();
    auto* window = static_cast<PopupSmoothShow*>(offline->offlineRewardPopup);
    ASSERT_TRUE(window->IsShow());
    StepSeconds(1);  // dropped in: the buttons take taps
    const Number offered = offline->goldReward;
    ASSERT_GT(offered.Compare(0), 0);
    const Number before = Level().gold;
    ads.requests.clear();
    if (c.video) {
      ads.answer = *c.video;
      Tap(offline->x2RewardBtn);
      EXPECT_EQ(ads.requests, std::vector<AdsLocation>{AdsLocation::offline_x2});
    } else {
      Tap(window->close);
    }
    EXPECT_FALSE(window->IsShow());
    EXPECT_TRUE(offline->IsCollecting());
    EXPECT_EQ(Level().gold, before) << "paid when the coins land";
    window->Hide();  // closed again while they fly
    StepUntilPaid(offline);
    EXPECT_EQ(Level().gold, before.AddNumber(offered.Multiply(c.paid)));
    EXPECT_FLOAT_EQ(MinutesSaved(), 0);
    EXPECT_EQ(offline->goldReward, Number());
  }
}

TEST_F(OfflineRevenueTest, AVideoThatEndsAfterTheWindowClosedPaysNothingMore) {
  LateAds ads;
  RewardedAds::Install(&ads);
  CameBack(2, 90);
  OfflineRevenueUI* offline = Load();
  ASSERT_NE(offline, nullptr);
  CloseTheDoors();
  auto* window = static_cast<PopupSmoothShow*>(offline->offlineRewardPopup);
  StepSeconds(1);
  const Number offered = offline->goldReward;
  const Number before = Level().gold;
  Tap(offline->x2RewardBtn);
  ASSERT_TRUE(ads.pending);
  EXPECT_TRUE(window->IsShow()) << "open while the video plays";
  window->Hide();  // the background tapped meanwhile: collects the single amount
  StepUntilPaid(offline);
  ads.pending(AdsResult::success);
  StepFrames(120);
  EXPECT_FALSE(offline->IsCollecting());
  EXPECT_EQ(Level().gold, before.AddNumber(offered));
}

TEST_F(OfflineRevenueTest, TheX2PaysOnlyForAHouseAdPlayedOutWhileTheWindowWaits) {
  struct Case {
    const char* what;
    bool watched;
    bool windowClosedFirst;  // the background tapped while the ad plays
    int factor;
  };
  const Case cases[] = {
      {"closed early", false, false, 1},
      {"played out", true, false, 2},
      {"played out after the window closed", true, true, 1},
  };
  for (const Case& c : cases) {
    CameBack(2, 90);
    StartProcess();
    platform::HouseAdSettings& ads = platform::HouseAdNetwork::Shared().settings;
    ads.loadSeconds = 0;
    ads.adSeconds = 1;
    Bootstrap::Preload();
    LoadUntilStarted(3000);
    StepFrames(10);
    auto* offline = platform::Engine::Instance().activeScene().FindObjectOfType<OfflineRevenueUI>();
    ASSERT_NE(offline, nullptr) << c.what;
    CloseTheDoors();
    StepSeconds(1);
    const Number offered = offline->goldReward;
    const Number before = Level().gold;
    Tap(offline->x2RewardBtn);
    HouseAdCard* card = Bootstrap::Existing()->card;
    ASSERT_TRUE(card->IsShown()) << c.what;
    if (c.windowClosedFirst) {
      offline->offlineRewardPopup->Hide();
      StepUntilPaid(offline);
    }
    if (c.watched) StepSeconds(1.1);
    Tap(card->close);
    StepUntilPaid(offline);
    StepFrames(120);
    EXPECT_EQ(Level().gold, before.AddNumber(offered.Multiply(c.factor))) << c.what;
  }
}

TEST_F(OfflineRevenueTest, AVideoThatEndsAfterTheSceneWentIsIgnored) {
  LateAds ads;
  RewardedAds::Install(&ads);
  CameBack(2, 90);
  OfflineRevenueUI* offline = Load();
  ASSERT_NE(offline, nullptr);
  StepSeconds(1);
  Tap(offline->x2RewardBtn);
  ASSERT_TRUE(ads.pending);
  MapLoadManager::Instance()->ResetMap();
  StepFrames(2);
  ads.pending(AdsResult::success);  // the window it was asked for is gone
  EXPECT_NEAR(MinutesSaved(), 90, 1e-3) << "nothing paid, the offer comes back";
}

// The amount by hand on the test catalogue's first map: the burger line makes 10 gold a sale
// every 2.5 s (20 at one star), offline factor 0.5; the offline revenue rate is 8 before it is
// bought. The other lines of the map stay locked.
TEST_F(OfflineAmountTest, EveryOpenMachinePaysItsSalesPerMinute) {
  struct Case {
    const char* what;
    int star;
    int machines;  // boxes opened
    int perTenMinutes;
  };
  const Case cases[] = {
      {"one machine", 0, 1, 120 * 10 * 8},
      {"one star, both machines", 1, 2, 2 * 240 * 10 * 8},
      {"one star, the second box unopened", 1, 1, 240 * 10 * 8},
      {"the line locked", -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data().SetupDefault();
    Data().InitData();
    Data().MapGroupThemeData().isSelectTheme = true;
    CameBack(0, 60, c.machines, c.star);
    ASSERT_NE(Load(), nullptr);
    Number expected;
    expected.SetupData(c.perTenMinutes);
    EXPECT_EQ(OfflineRevenueUI::CalculatorGoldReward(10), expected);
    // The gold item of the Boosts window pays the same production, without the offline rate.
    Number pile;
    pile.SetupData(c.perTenMinutes / 8);
    EXPECT_EQ(efficient_operation::GoldPile({BuyType::GOLD_REVENUE, "item_gold", 25, 10}), pile);
  }
}

}  // namespace
