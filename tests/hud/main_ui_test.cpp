// The HUD: which buttons exist by map index and tutorial stage, the tutorial's reveals, the
// currency texts and arrows, the map progress bar and the full-map event, the booster texts,
// the free first ad booster, the daily reward button, the marketing and helper indicators and
// the new-map intro. The HUD is the real template, on the test catalogue's maps.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/rewarded_ads.h"
#include "hud/main_ui.h"
#include "hud/main_ui_template.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/render_device.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "production/production_fixture.h"
#include "production/upgrade_machine_btn.h"
#include "support/localization_setup.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "values/time_utils.h"

namespace {

using platform::GameObject;

// Answers inside the call itself, so a test can check the outcome right after pressing the button.
// The request is recorded before the callback runs, and a skipped ad therefore still counts as
// asked for.
class ScriptedAds : public RewardedAds {
 public:
  void ShowRewardAds(AdsLocation location, AdsCallBack callBack) override {
    requests.push_back(location);
    callBack(answer);
  }
  AdsResult answer = AdsResult::skip;
  std::vector<AdsLocation> requests;
};

Number Gold(int amount) {
  Number n;
  n.SetupData(amount);
  return n;
}

// Reads the object's own active flag, not its parents', and takes a null pointer as hidden. A
// button under a switched-off parent can thus still count as shown.
bool Shown(const GameObject* o) {
  return o && o->activeSelf();
}
bool Shown(const platform::Component* c) {
  return c && Shown(c->gameObject());
}

// Fixture for one HUD on one bound map. Make has to run before Level, Visible or CaptionVariant,
// since map_ and hud_ are null until then; each further call points both at the newest map and
// HUD.
class MainUITest : public production_test::ProductionTest {
 protected:
  void SetUp() override {
    ProductionTest::SetUp();
    // The null device stands in for a 1080 by 1920 screen and is installed before the canvas is
    // created.
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    canvas_ = platform::ui::ScreenCanvas("Canvas");
  }

  // Binds a catalogue map as map index `mapIndex` at tutorial stage `stage` and builds a HUD
  // for it, with the marketing, helper, shop and daily-reward features present unless told
  // otherwise.
  MainUI* Make(int mapIndex, int stage, const std::string& map = "maps/town_0",
               bool features = true) {
    // The stage goes into the level data before the HUD is built, and the feature flags are set
    // before the caller runs InitMainUI or StartGame, so the first set-up of the buttons already
    // sees both.
    Data().GetLevelData(mapIndex).tutorialStage = stage;
    map_ = &BindMap(map, mapIndex);
    hud_ = BuildMainUI(canvas_);
    hud_->marketingFeature = features;
    hud_->inviteHelperFeature = features;
    hud_->shopFeature = features;
    hud_->dailyRewardFeature = features;
    return hud_;
  }
  LevelData& Level() { return *map_->levelData; }
  // Milliseconds, so a test adds 60000 for a minute and multiplies seconds by 1000.
  double Now() const { return TimeUtils::GetTotalMilliseaconds(); }

  // Visibility of the buttons whose existence depends on map and stage.
  using Buttons = std::array<bool, 9>;
  // The order here is a contract: the flag tables and the Column enum below index the same nine
  // places. Gems are judged by the parent of their text, the object that holds the whole display.
  Buttons Visible() const {
    return {Shown(hud_->openSetting),
            Shown(hud_->marketingBtn),
            Shown(hud_->inviteHelperBtn),
            Shown(hud_->dailyRewardBtn),
            Shown(hud_->openShopBtn),
            Shown(hud_->videoAdsBoosterBtn),
            Shown(hud_->openUpgradeMerchandiseBtn),
            Shown(hud_->diamondText->gameObject()->parent()),
            Shown(hud_->upgradeMainUI)};
  }
  // The entry of the caption variant the ad booster button shows now.
  std::string CaptionVariant() const {
    // An empty result means no variant has been set yet, so it differs from the free and the value
    // entry alike. The variable is itself a localized string, and std::get throws if it holds
    // another type.
    const auto& vars = hud_->videoAdsText->localizedString.variables();
    auto it = vars.find("text");
    if (it == vars.end()) return "";
    return std::get<std::shared_ptr<const platform::LocalizedString>>(it->second)->entryReference();
  }

  GameObject* canvas_ = nullptr;
  MapStats* map_ = nullptr;
  MainUI* hud_ = nullptr;
};

// Settings, marketing, helper, daily reward, shop, ad booster, merchandise, gems, map upgrades.
TEST_F(MainUITest, ButtonsExistByMapIndexAndStage) {
  struct Case {
    int m, s;
    const char* map;
    Buttons visible;
  };
  // Each group of rows follows one map index through its stages, so neighbouring rows differ by
  // what the later stage adds: from (2, 0) to (2, 1) only the shop turns to 1. A button once
  // opened stays open on later maps, except the helper.
  const Case cases[] = {
      {0, 0, "maps/town_0", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0, 7, "maps/town_0", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {1, 0, "maps/town_1", {1, 0, 0, 0, 0, 0, 0, 1, 1}},
      {1, 1, "maps/town_1", {1, 0, 0, 0, 0, 1, 0, 1, 1}},
      {1, 2, "maps/town_1", {1, 0, 0, 0, 0, 1, 1, 1, 1}},
      {2, 0, "maps/town_2", {1, 0, 0, 0, 0, 1, 1, 1, 1}},
      {2, 1, "maps/town_2", {1, 0, 0, 0, 1, 1, 1, 1, 1}},
      {2, 4, "maps/town_2", {1, 1, 0, 0, 1, 1, 1, 1, 1}},
      {3, 0, "maps/town_3", {1, 1, 0, 0, 1, 1, 1, 1, 1}},
      {3, 1, "maps/town_3", {1, 1, 0, 1, 1, 1, 1, 1, 1}},
      {3, 4, "maps/town_3", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {4, 0, "maps/town_4", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // The sixth map of a group has no helper, in the first group and in later ones.
      {5, 9, "maps/town_5", {1, 1, 0, 1, 1, 1, 1, 1, 1}},
      {12, 0, "maps/town_5", {1, 1, 0, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map index " << c.m << " stage " << c.s);
    Make(c.m, c.s, c.map);
    hud_->InitMainUI();
    EXPECT_EQ(Visible(), c.visible);
    EXPECT_TRUE(hud_->gameObject()->activeSelf());
  }

  // Without their features, marketing, the helper, the shop and the daily reward stay hidden
  // wherever the player is, and so do the shop's arrow and the calendar's dot.
  Make(4, 0, "maps/town_4", false);
  hud_->InitMainUI();
  EXPECT_EQ(Visible(), (Buttons{1, 0, 0, 0, 0, 1, 1, 1, 1}));
  // Both calls can switch buttons on after the first set-up, so each must respect the missing
  // features too. The expected row is the full one for (4, 0) with marketing, helper, daily reward
  // and shop turned to 0.
  hud_->MapUpdate();
  hud_->OnTutorialActivate();
  EXPECT_EQ(Visible(), (Buttons{1, 0, 0, 0, 0, 1, 1, 1, 1}));
  EXPECT_FALSE(Shown(hud_->arrowShop));
  EXPECT_FALSE(Shown(hud_->notiDailyRewards));
  Make(2, 0, "maps/town_2", false);
  hud_->InitMainUI();
  hud_->OnTutorialActivate();
  EXPECT_FALSE(Shown(hud_->openShopBtn)) << "the tutorial's reveal of the shop";
  Make(3, 0, "maps/town_3", false);
  hud_->InitMainUI();
  hud_->OnTutorialActivate();
  EXPECT_FALSE(Shown(hud_->dailyRewardBtn)) << "the tutorial's reveal of the daily reward";

  // A completed map shows no HUD at all.
  Make(4, 0, "maps/town_4");
  // Set after Make, because Level needs the bound map, and before InitMainUI, which hides the
  // whole HUD for it.
  Level().isBuildDone = true;
  hud_->InitMainUI();
  EXPECT_FALSE(hud_->gameObject()->activeSelf());
}

// The Boosts button opens where the marketing indicator does, marketing built or not, and the
// tutorial's marketing stage reveals it.
TEST_F(MainUITest, BoostsButtonByMapIndexAndStage) {
  struct Case {
    int m, s;
    const char* map;
    bool shown;
  };
  const Case cases[] = {
      {1, 9, "maps/town_1", false}, {2, 3, "maps/town_2", false}, {2, 4, "maps/town_2", true},
      {3, 0, "maps/town_3", true},  {4, 0, "maps/town_4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map index " << c.m << " stage " << c.s);
    // Built without the marketing feature on purpose: the button has to depend on map index and
    // stage alone.
    Make(c.m, c.s, c.map, false);
    hud_->InitMainUI();
    EXPECT_EQ(Shown(hud_->openEfficientOperationBtn), c.shown);
  }
  Make(2, 3, "maps/town_2", false);
  hud_->InitMainUI();
  // The stage is still 3 when the event arrives; the reveal comes from the event, not from a new
  // stage.
  Raise(EventNameType::TUTORIAL_ACTIVATE);
  EXPECT_TRUE(Shown(hud_->openEfficientOperationBtn));
}

TEST_F(MainUITest, TutorialRevealsOnlyTheButtonItPointsAt) {
  // Column values index the array returned by Visible, so the two orders must change together.
  enum Column {
    kSettings,
    kMarketing,
    kHelper,
    kDaily,
    kShop,
    kVideo,
    kMerchandise,
    kGems,
    kMapUp
  };
  struct Case {
    int m, s;
    const char* map;
    Column revealed;
  };
  // Each row names the button that InitMainUI would show by itself one stage later. For example
  // (2, 3) reveals marketing, which the table of the first test has visible at (2, 4).
  const Case cases[] = {
      {0, 6, "maps/town_0", kMapUp},       {1, 0, "maps/town_1", kVideo},
      {1, 1, "maps/town_1", kMerchandise}, {2, 3, "maps/town_2", kMarketing},
      {3, 0, "maps/town_3", kDaily},       {2, 0, "maps/town_2", kShop},
      {3, 3, "maps/town_3", kHelper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map index " << c.m << " stage " << c.s);
    Make(c.m, c.s, c.map);
    hud_->InitMainUI();
    // The whole row is kept and only one place of it is changed for the comparison, so a reveal
    // that also switches another button on or off fails. The assert rules out a row whose button
    // was visible from the start.
    Buttons before = Visible();
    ASSERT_FALSE(before[c.revealed]);
    Raise(EventNameType::TUTORIAL_ACTIVATE);
    Buttons expected = before;
    expected[c.revealed] = true;
    EXPECT_EQ(Visible(), expected);
  }

  // No reveal for a feature that does not exist yet.
  Make(2, 3, "maps/town_2", false);
  hud_->InitMainUI();
  Raise(EventNameType::TUTORIAL_ACTIVATE);
  EXPECT_FALSE(Shown(hud_->marketingBtn));
}

TEST_F(MainUITest, CurrencyTextsAndPurchaseArrows) {
  Make(1, 0);  // the first fixture map's upgrades (500, 1200, ...) on the second map
  StartGame();
  struct Case {
    int gold;
    bool firstBought;
    bool arrow;
  };
  // The arrow asks whether the next unbought upgrade can be paid, with an exact match enough. 500
  // lights it for the first one; once that is bought, 600 falls short of the 1200 for the second
  // and the arrow goes out.
  const Case cases[] = {
      {400, false, false}, {500, false, true}, {600, true, false}, {1200, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    Level().gold = Gold(c.gold);
    // Cases share one level, so an upgrade bought in the third row is still bought in the fourth
    // and must not be unlocked again.
    if (c.firstBought && !Level().IsUnlockUpgrade(0)) Level().UnlockUpgrade(0);
    Raise(EventNameType::GOLD_CHANGE);
    EXPECT_EQ(Shown(hud_->arrowUp), c.arrow);
    EXPECT_EQ(hud_->goldText->text, Gold(c.gold).DisplayNumber());
  }
  Level().gold = Gold(12500);
  Raise(EventNameType::GOLD_CHANGE);
  EXPECT_EQ(hud_->goldText->text, "12.5a");

  // Gems in the general number text; the next merchandise upgrade costs 20 gems.
  struct GemCase {
    float gems;
    const char* text;
    bool arrow;
  };
  // Gems may be fractional: 19.5 is short of the price of 20, while 20 is just enough.
  for (const GemCase& c : {GemCase{12.5f, "12.5", false}, GemCase{30, "30", true},
                           GemCase{20, "20", true}, GemCase{19.5f, "19.5", false}}) {
    Data().diamond = c.gems;
    Raise(EventNameType::GOLD_CHANGE);
    EXPECT_EQ(hud_->diamondText->text, c.text);
    EXPECT_EQ(Shown(hud_->arrowUpgradeBooster), c.arrow) << c.gems;
  }
  // With every merchandise line raised to level 1 there is no upgrade left to afford, so even 1000
  // gems leave the arrow off.
  for (UpgradeMerchandiseData& line : Data().upgradeMerchandiseDatas) line.level = 1;
  Data().diamond = 1000;
  Raise(EventNameType::GOLD_CHANGE);
  EXPECT_FALSE(Shown(hud_->arrowUpgradeBooster));  // nothing left to buy

  // On the first map the tutorial owns the upgrade arrow until stage 6: gold leaves it be.
  Make(0, 3);
  StartGame();
  // Switched off by hand first, so that an arrow seen afterwards could only come from the gold
  // event. A million gold would pay for the upgrades.
  hud_->arrowUp->gameObject()->SetActive(false);
  Level().gold = Gold(1000000);
  Raise(EventNameType::GOLD_CHANGE);
  EXPECT_FALSE(Shown(hud_->arrowUp));
}

TEST_F(MainUITest, ProgressBarFillsWithTheLinesAndTheLastLevelAnnouncesTheFullMap) {
  testing_support::SetUpLocalization();  // the bar's caption reads the shipped texts
  Make(1, 0);
  production_test::RecordingZone zone;
  std::vector<ProductMachineLevel*> lines = SpawnLines(*map_, &zone);
  // Count hands back a pointer to a running counter, so the same variable is read again after each
  // step below.
  int* full = Count(EventNameType::MAP_UPGRADE_FULL_LEVEL);
  StartGame();
  StepSeconds(0.2);
  // Three lines at level 1 of 25, 25 and 10.
  EXPECT_NEAR(hud_->levelBar->fill, 3.f / 60.f, 1e-6);
  EXPECT_EQ(hud_->levelBarCaption->text(), "Map progress 5%");
  EXPECT_FALSE(Shown(hud_->arrowUpMapUp));
  EXPECT_FALSE(hud_->IsUpgradeFull());

  // Every line at its top but one, which is one level short.
  ProductMachineLevel* last = nullptr;
  for (ProductMachineLevel* line : lines) {
    // Progress is written straight into exp with level at 0, one line's top level at a time.
    // Taking one back from the last line leaves 59 of 60 levels, which is 98.3 percent and shows
    // as 98.
    line->productMachineData->level = 0;
    line->productMachineData->exp = line->productStats->MaxLevel();
    last = line;
  }
  last->productMachineData->exp -= 1;
  Raise(EventNameType::MACHINE_LEVEL_UP);
  StepSeconds(0.2);
  EXPECT_NEAR(hud_->levelBar->fill, 59.f / 60.f, 1e-6);
  EXPECT_EQ(hud_->levelBarCaption->text(), "Map progress 98%") << "not 100 while a level is left";
  EXPECT_EQ(*full, 0);

  Level().gold = Gold(100000000);
  // The gold is announced before the press, so the level-up button has seen that it can be paid.
  // The last level is then bought through the button itself, and the full-map event has to follow
  // from that without being raised here.
  Raise(EventNameType::GOLD_CHANGE);
  last->levelUpBtn->CallButtonEvent();
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(hud_->levelBar->fill, 1);
  EXPECT_EQ(hud_->levelBarCaption->text(), "Map progress 100%");
  EXPECT_TRUE(Shown(hud_->arrowUpMapUp));
  EXPECT_TRUE(hud_->IsUpgradeFull());
  EXPECT_EQ(*full, 1);
  // Again on every later level-up while the map stays full.
  Raise(EventNameType::MACHINE_LEVEL_UP);
  EXPECT_EQ(*full, 2);
}

// With no lines spawned, both the levels reached and the levels possible are zero, so the fill
// cannot come from a plain division. The map has to read as full and announce it once, right from
// the start.
TEST_F(MainUITest, AMapWithoutLinesIsFull) {
  Make(1, 0);
  int* full = Count(EventNameType::MAP_UPGRADE_FULL_LEVEL);
  StartGame();
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(hud_->levelBar->fill, 1);
  EXPECT_TRUE(Shown(hud_->arrowUpMapUp));
  EXPECT_TRUE(hud_->IsUpgradeFull());
  EXPECT_EQ(*full, 1);
}

TEST_F(MainUITest, MultiplierTextsShowWhatScalesGoldNow) {
  Make(1, 2);
  StartGame();
  struct Case {
    bool x5, x2, ad;
    float effect;
    const char* total;
    bool totalShown;
  };
  // The total is the product of what runs: 5 for one buff, 2 for the other and the ad effect, so
  // all three give 5 * 2 * 2 = 20. A total of 1 is still written but hidden. The effect of 2 in
  // the first rows must not count while the ad booster is off.
  const Case cases[] = {
      {false, false, false, 2, "x1", false},    {true, false, false, 2, "x5", true},
      {true, true, false, 2, "x10", true},      {true, true, true, 2, "x20", true},
      {false, false, true, 2.5f, "x2.5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    // Only the ad booster's effect is scaled and every other merchandise rate stays 1, so nothing
    // else enters the total. The value is captured by copy because the installed function outlives
    // this pass of the loop.
    LocalDataCustom::SetMerchandiseRate([e = c.effect](UpgradeMerchandiseType type) {
      return type == UpgradeMerchandiseType::AD_BOOSTER_EFFECT ? e : 1.f;
    });
    BuffGlobalData& buffs = Data().buffGlobalData;
    // Buffs from the previous case would still be running, so all are ended before this case
    // starts its own.
    for (BuffData& b : buffs.buffDatas) b.buffTime = 0;
    if (c.x5) buffs.Buff(BuffType::GOLD_BOOSTER_X5, 5, 5);
    if (c.x2) buffs.Buff(BuffType::GOLD_BOOSTER_X2, 2, 5);
    Data().boosterTime = c.ad ? Now() + 60000 : 0;
    StepFrames(1);
    EXPECT_EQ(hud_->boosterGoldInfoText->text, c.total);
    EXPECT_EQ(Shown(hud_->boosterGoldInfoText), c.totalShown);
    // The button names the ad booster's strength whether or not one is running, unlike the total
    // above.
    EXPECT_EQ(hud_->boosterText->text, c.effect == 2 ? "x2" : "x2.5");
    EXPECT_EQ(Shown(hud_->timeText->gameObject()->parent()), c.ad);
    EXPECT_EQ(Shown(hud_->warning), !c.ad);
    if (c.ad) {
      EXPECT_EQ(hud_->timeText->text, "1M 00S");
    }
  }
}

TEST_F(MainUITest, BoosterRowsFollowTheRunningBoosters) {
  Make(1, 2);
  StartGame();
  // The last argument is a length in minutes, as the 5M 00S below shows; the one before it is the
  // factor.
  Data().buffGlobalData.Buff(BuffType::GOLD_BOOSTER_X5, 5, 5);
  Data().buffGlobalData.Buff(BuffType::STAFF_SPEED, 1.5f, 2);
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_TRUE(Shown(hud_->boosterRevenue));
  EXPECT_EQ(hud_->boosterRevenueTxt->text, "5M 00S");
  EXPECT_FALSE(Shown(hud_->boosterRevenueX2));
  EXPECT_TRUE(Shown(hud_->boosterSpeed));
  EXPECT_EQ(hud_->boosterSpeedTxt->text, "2M 00S");
  clock_->Advance(std::chrono::minutes(3));
  // Moving the clock alone redraws nothing here; the event makes the rows read the time again.
  // After three minutes the five-minute booster has two left and the two-minute one is over, so
  // its row goes.
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_EQ(hud_->boosterRevenueTxt->text, "2M 00S");
  EXPECT_FALSE(Shown(hud_->boosterSpeed));
}

TEST_F(MainUITest, FirstAdBoosterIsFreeAndLaterOnesNeedARewardedAd) {
  ScriptedAds ads;
  RewardedAds::Install(&ads);
  Make(1, 2);
  StartGame();
  StepFrames(1);
  // A booster time of 0 marks a player who has not used the ad booster yet, and that is what the
  // free caption goes with.
  ASSERT_EQ(Data().boosterTime, 0);
  EXPECT_EQ(CaptionVariant(), hud_->freeLocalized.entryReference());
  double duration = Data().GetBoosterDuration();

  hud_->videoAdsBoosterBtn->CallButtonEvent();
  // No request was recorded, so the first booster started without passing through the ads at all.
  EXPECT_TRUE(ads.requests.empty());
  EXPECT_TRUE(Data().IsBooster());
  EXPECT_DOUBLE_EQ(Data().boosterTime, Now() + duration);
  StepFrames(1);
  EXPECT_EQ(CaptionVariant(), hud_->valueLocalized.entryReference());
  EXPECT_FALSE(Shown(hud_->warning));

  // A skipped ad leaves everything as it was; the button stays usable.
  double end = Data().boosterTime;
  hud_->videoAdsBoosterBtn->CallButtonEvent();
  // The ad was asked for and answered with a skip, so the request is there while the end time
  // stays put.
  EXPECT_EQ(ads.requests, std::vector<AdsLocation>{AdsLocation::ads_booster});
  EXPECT_DOUBLE_EQ(Data().boosterTime, end);
  ads.answer = AdsResult::success;
  hud_->videoAdsBoosterBtn->CallButtonEvent();
  EXPECT_DOUBLE_EQ(Data().boosterTime, end + duration);  // stacks on the running one

  // Until the ad service exists the stand-in answers skip.
  RewardedAds::Install(nullptr);
  hud_->videoAdsBoosterBtn->CallButtonEvent();
  EXPECT_DOUBLE_EQ(Data().boosterTime, end + duration);
}

TEST_F(MainUITest, DailyRewardButtonGoesForGoodWithTheCalendar) {
  Make(4, 0, "maps/town_4");
  StartGame();
  Raise(EventNameType::MAP_LOAD_UPDATE);  // the first check of the day opens day 1
  EXPECT_TRUE(Data().dailyRewardData.dayRewardDatas[0].isAttendance);
  // On the update that opens a day the dot stays off; the next update on the same day shows it
  // without opening day 2.
  EXPECT_TRUE(Shown(hud_->dailyRewardBtn));
  EXPECT_FALSE(Shown(hud_->notiDailyRewards));
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_TRUE(Shown(hud_->notiDailyRewards));
  EXPECT_FALSE(Data().dailyRewardData.dayRewardDatas[1].isAttendance);  // once a day
  clock_->Advance(std::chrono::hours(24));
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_TRUE(Data().dailyRewardData.dayRewardDatas[1].isAttendance);  // the next day, the next

  // Attended and received on every day means the calendar is used up. After that neither another
  // day nor a fresh InitMainUI may bring the button back, though map index 4 would otherwise show
  // it.
  for (DayRewardData& day : Data().dailyRewardData.dayRewardDatas) {
    day.isAttendance = day.isReceive = true;
  }
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_FALSE(Shown(hud_->dailyRewardBtn));
  clock_->Advance(std::chrono::hours(24));
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_FALSE(Shown(hud_->dailyRewardBtn));
  hud_->InitMainUI();
  EXPECT_FALSE(Shown(hud_->dailyRewardBtn));
}

TEST_F(MainUITest, ShopArrowWhileAnAdOfferHasClaimsLeft) {
  Make(3, 1, "maps/town_3");
  StartGame();
  struct Case {
    int gems, speed, x5;
    bool arrow;
  };
  // The first row has all three offers used up, at 3, 2 and 1 claims. Each later row takes one
  // claim back from a single offer, so every offer is shown to light the arrow by itself.
  for (const Case& c :
       {Case{3, 2, 1, false}, Case{2, 2, 1, true}, Case{3, 1, 1, true}, Case{3, 2, 0, true}}) {
    Data().shopData.GetButtonShopData(ButtonType::ADS_GET_GEM)->claimCount = c.gems;
    Data().shopData.GetButtonShopData(ButtonType::ADS_SPEED)->claimCount = c.speed;
    Data().shopData.GetButtonShopData(ButtonType::ADS_X5_REVENUE)->claimCount = c.x5;
    Raise(EventNameType::MAP_LOAD_UPDATE);
    EXPECT_EQ(Shown(hud_->arrowShop), c.arrow) << c.gems << c.speed << c.x5;
  }
}

TEST_F(MainUITest, MarketingIndicatorStates) {
  Make(4, 0, "maps/town_4");
  StartGame();
  struct Case {
    double runsFor, waitsFor;  // seconds from now; 0 = not running
    bool idle, product, waiting;
    const char* countdown;
  };
  const Case cases[] = {
      {0, 0, true, false, false, nullptr},
      {90, 0, false, true, false, "1M 30S"},
      {0, 45, false, false, true, "0M 45S"},
  };
  MarketingData& marketing = Data().GetLevelData(4).marketingData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runsFor + c.waitsFor);
    // Zero has to stay a plain 0 rather than become the current time, since it means not running.
    // Other values turn into end times in milliseconds, so 90 becomes a moment 90000 ms ahead and
    // reads 1M 30S.
    marketing.marketingTime = c.runsFor ? Now() + 1000 * c.runsFor : 0;
    marketing.delayTime = c.waitsFor ? Now() + 1000 * c.waitsFor : 0;
    Raise(EventNameType::MAP_LOAD_UPDATE);
    EXPECT_EQ(Shown(hud_->noMarketingImage), c.idle);
    EXPECT_EQ(Shown(hud_->productImage), c.product);
    EXPECT_EQ(Shown(hud_->marketingImage), c.waiting);
    // The arrow goes with the idle state only: there is nothing to start while a campaign runs or
    // its delay lasts.
    EXPECT_EQ(Shown(hud_->arrowMarketing), c.idle);
    EXPECT_EQ(Shown(hud_->cooldown), c.countdown != nullptr);
    if (c.countdown) {
      EXPECT_EQ(hud_->cooldown->text, c.countdown);
    }
  }
}

TEST_F(MainUITest, HelperArrowAndCountdown) {
  Make(4, 0, "maps/town_4");
  StartGame();
  struct Case {
    CustomBuffType type;
    int endTime, cooldown;
    bool arrow;
    const char* countdown;
  };
  const Case cases[] = {
      {CustomBuffType::NONE, 0, 0, true, nullptr},
      {CustomBuffType::REVENUE_INCREASE, 90, 0, false, "1M 30S"},  // on duty
      {CustomBuffType::REVENUE_INCREASE, 0, 0, true, nullptr},     // waiting for an answer
      {CustomBuffType::NONE, 0, 30, false, "0M 30S"},              // cooling down
      {CustomBuffType::REVENUE_INCREASE, 0, 30, false, "0M 30S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.endTime << " " << c.cooldown);
    // Unlike the marketing times these are seconds left, not moments on the clock, so 90 is stored
    // as it is. The order here is end time, cooldown, type, which differs from the order in Case.
    Data().customPartTimeData = {c.endTime, c.cooldown, c.type};
    Raise(EventNameType::MAP_LOAD_UPDATE);
    // The arrow depends on both times being 0 and not on the type: a helper waiting for an answer
    // shows it, one cooling down does not.
    EXPECT_EQ(Shown(hud_->arrowInvite), c.arrow);
    EXPECT_EQ(Shown(hud_->inviteHelperCooldownTxt), c.countdown != nullptr);
    if (c.countdown) {
      EXPECT_EQ(hud_->inviteHelperCooldownTxt->text, c.countdown);
    }
  }
}

TEST_F(MainUITest, NewMapIntroJoinsTheStartQueueOnceOnLaterMaps) {
  struct Case {
    int m;
    const char* map;
    bool firstStart;
    int queued;
  };
  for (const Case& c : {Case{0, "maps/town_0", true, 0}, Case{3, "maps/town_3", true, 1},
                        Case{3, "maps/town_3", false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.m << " " << c.firstStart);
    // Set before Make, so the HUD is built on level data that already says whether this is the
    // first visit.
    Data().GetLevelData(c.m).isFirstStart = c.firstStart;
    Make(c.m, 0, c.map);
    std::vector<std::function<void()>> queue;
    int intros = 0;
    hud_->registerPopupJoinGame = [&](std::function<void()> show) { queue.push_back(show); };
    hud_->showIntroUnlock = [&] { ++intros; };
    hud_->InitIntroFirstStart();
    EXPECT_EQ(static_cast<int>(queue.size()), c.queued);
    // Cleared in every case, even on the first map, where no intro is queued. That is what keeps
    // the intro from joining the queue again on a later start.
    EXPECT_FALSE(Level().isFirstStart);
    for (auto& show : queue) show();
    EXPECT_EQ(intros, c.queued);
  }
}

}  // namespace
