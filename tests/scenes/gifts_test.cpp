// The gifts of play in the real play scene on the shipped maps: the daily calendar behind the
// HUD's Daily button, the visitor and its gift, and the new-menu pot. What the player is shown
// as paid is in the save at once, and stays there across a relaunch.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/rect_transform.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/daily_reward_element.h"
#include "progression/daily_reward_ui.h"
#include "progression/intro_unlock_ui.h"
#include "progression/random_reward.h"
#include "progression/unlock_reward.h"
#include "scenes/play_scene_fixture.h"
#include "services/ga_manager.h"
#include "support/scripted_random.h"
#include "ui/button_animation_base.h"
#include "ui/diamond_animation.h"
#include "ui/popup_animation_base.h"

namespace {

using namespace std::chrono;
using platform::GameObject;

// Null counts as not shown, so a widget that was never wired fails an EXPECT_TRUE instead of
// crashing the test. The check is on the hierarchy: an object that is itself active under a closed
// parent is not shown.
bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}
// The component is tested for null before its object is asked for, and the rest is left to the
// overload above.
bool Shown(const platform::Component* c) {
  return c && Shown(c->gameObject());
}

// Starts the analytics file afresh.
void StartAnalytics() {
  // The manager is brought up before the file is removed, so anything its creation does to the
  // file is over by then. Removing a file that does not exist is no error.
  GAManager::Instance();
  std::filesystem::remove(GAManager::File());
}
// The "claim" of each `event` written since StartAnalytics.
std::vector<std::string> ClaimsWritten(const std::string& event) {
  // Each line of the file is parsed as one JSON document, and the claims keep the file's order.
  // The callers compare the whole vector, so a missing, repeated or extra event fails as surely as
  // a wrong claim. A file that cannot be opened gives an empty list.
  std::vector<std::string> claims;
  std::ifstream in(GAManager::File());
  std::string text;
  while (std::getline(in, text)) {
    const platform::Json line = platform::Json::parse(text);
    if (line.value("event", "") == event) claims.push_back(line["params"].value("claim", ""));
  }
  return claims;
}

// Answers every rewarded video with the same result, and counts the requests.
class Videos : public RewardedAds {
 public:
  // The object is the installed ad service for exactly as long as it lives, so its scope in a test
  // decides which taps it answers. The destructor installs null, not whatever was there before, so
  // two of these must not overlap.
  explicit Videos(AdsResult result) : result_(result) { RewardedAds::Install(this); }
  ~Videos() override { RewardedAds::Install(nullptr); }
  // The callback runs inside the request, before this returns. A test can therefore check the
  // outcome of a claim straight after the tap, without stepping time for a video.
  void ShowRewardAds(AdsLocation location, AdsCallBack callback) override {
    last = location;
    ++asked;
    callback(result_);
  }
  int asked = 0;
  // Holds a real location only once `asked` is above zero; until then it is just a starting value.
  AdsLocation last = AdsLocation::ads_booster;

 private:
  AdsResult result_;
};

// Fixture for the shipped maps with a calendar the tests set by hand. A test edits the save
// through Data(), then loads a map, then steps time. Pointers into the scene belong to one launch
// and must be fetched again after Relaunch or Restart.
class GiftsTest : public scene_testing::PlaySceneTest {
 protected:
  GiftsTest() : PlaySceneTest(Content::Shipped) {}

  void SetUp() override {
    PlaySceneTest::SetUp();
    // 1 May 2026 is day 121 of the year (31 + 28 + 31 + 30 + 1), the number the day-seven test
    // writes as the current day. The two must change together.
    clock_->SetNow(sys_days{2026y / May / 1} + hours(9));
    platform::Clock::Set(clock_);
  }
  // The clock and the time scale are global, so they are put back here even when a test stops
  // early. Otherwise a test that ended with the scale at 0 would leave the following ones standing
  // still.
  void TearDown() override {
    platform::Clock::UseSystem();
    platform::Time::SetTimeScale(1);
    PlaySceneTest::TearDown();
  }

  // Starts on map index `map`, its tutorial done and its banner seen.
  void LoadMap(int map) {
    // The save is edited before the load, so the scene starts with these values. They are written
    // again on each call, also after a relaunch, so a test cannot use this helper to prove that
    // the current map, the tutorial stage or the first-start flag survived in the file.
    LocalDataCustom& data = Data();
    data.mapGroupThemeData.isSelectTheme = true;
    data.mapCurrentId = map;
    LevelData& level = data.GetLevelData(map);
    level.tutorialStage = 100;
    level.isFirstStart = false;
    // A fatal failure here leaves only this helper, not the test that called it.
    ASSERT_NE(LoadUntilStarted(), nullptr);
    StepFrames(10);
  }
  // The same save read back by a fresh launch.
  void Relaunch(int map) {
    // What the test changed lives in memory until it is written, so the save comes first; Restart
    // then makes the new launch depend on the file.
    DataManager::Instance().SaveLocalData();
    Restart();
    InstallPlayScene();
    LoadMap(map);
  }
  // Starts on map index `map` with its lines open and their first machines unpacked, so the
  // map produces from the start.
  void LoadProducingMap(int map) {
    // Loaded twice: the machines must exist before their data can be edited, and the relaunch then
    // starts the map with the edited data already in the save.
    LoadMap(map);
    for (ProductMachine* machine : ProductManager::Instance()->Machines()) {
      ProductMachineData* data = machine->productMachineLevel->productMachineData;
      // Raises a level below zero to 0 and leaves a higher one alone: -1 becomes 0, 3 stays 3.
      data->level = std::max(data->level, 0);
      // The check keeps a machine that is already unpacked from being entered a second time.
      if (!data->IsUnbox(machine->levelUnlock)) data->AddUnbox(machine->levelUnlock);
    }
    Relaunch(map);
  }
  // Looked up on each call, so it follows the map loaded now. Do not keep the reference across a
  // relaunch.
  LevelData& Level() { return *MapLoadManager::Instance()->MapStats()->levelData; }
  static platform::Scene& Scene() { return platform::Engine::Instance().activeScene(); }
  static DailyRewardUI* Calendar() { return Scene().FindObjectOfType<DailyRewardUI>(true); }
  static RandomReward* Visitor() { return Scene().FindObjectOfType<RandomReward>(true); }

  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
};

TEST_F(GiftsTest, TheDailyButtonOpensTheCalendarWhoseClaimIsPaidOnceAndKeptOnRelaunch) {
  LoadMap(4);
  MainUI* hud = MainUI::Instance();
  ASSERT_NE(hud, nullptr);
  StepSeconds(2.5);  // the per-second check has opened day 1, and the dot followed
  ASSERT_TRUE(Shown(hud->dailyRewardBtn));
  EXPECT_TRUE(Shown(hud->notiDailyRewards));

  Tap(hud->dailyRewardBtn);
  StepSeconds(1);
  DailyRewardUI* calendar = Calendar();
  ASSERT_NE(calendar, nullptr);
  ASSERT_TRUE(calendar->IsShow());
  ASSERT_EQ(calendar->dailyRewardElements.size(), 6u);
  DailyRewardElement* day1 = calendar->dailyRewardElements[0];
  DailyRewardElement* day2 = calendar->dailyRewardElements[1];
  EXPECT_TRUE(Shown(day1->rewardBtn));
  EXPECT_FALSE(Shown(day2->rewardBtn)) << "day 2 opens tomorrow";
  EXPECT_TRUE(Shown(day2->notDoneObj));

  // Read just before the tap, so the difference checked below is the claim's own payment.
  const float before = Data().diamond;
  const int gems = MapManager::Instance().dailyRewardStats.dayRewardStats[0].diamondReward;
  Tap(day1->rewardBtn);
  EXPECT_FLOAT_EQ(Data().diamond, before + gems);
  // No time is stepped between the tap and this read, so a save left to a later timer would fail
  // here.
  EXPECT_FLOAT_EQ(OnDisk(SavePath()).diamond, before + gems) << "saved with the claim";
  EXPECT_TRUE(OnDisk(SavePath()).dailyRewardData.IsRecevie(0));
  EXPECT_FALSE(Shown(day1->rewardBtn));
  EXPECT_TRUE(Shown(day1->doneObj));
  // The day's gem pops as its gems are paid, twinkles, and settles a size larger.
  ASSERT_NE(day1->gemAnimation, nullptr);
  const platform::Transform* gem = day1->gemAnimation->transform();
  EXPECT_LT(gem->localScale().x, 0.5f) << "the pop starts from nothing";
  EXPECT_FALSE(day2->gemAnimation->ParticleSystem->isPlaying()) << "only the paid day pops";
  StepSeconds(0.25);
  EXPECT_GT(day1->gemAnimation->ParticleSystem->particleCount(), 0);
  // Together with the step above this is 0.55 seconds after the claim, enough for the pop to have
  // ended at its final scale of 1.2.
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(gem->localScale().x, 1.2f);
  // A closed day pays nothing, and neither does a second claim of day 1.
  day1->Claim();
  // Called directly, since neither button is shown: the refusal has to come from Claim itself and
  // not merely from a hidden button.
  day2->Claim();
  EXPECT_FLOAT_EQ(Data().diamond, before + gems);
  calendar->Hide();
  StepSeconds(1.5);
  EXPECT_FALSE(Shown(hud->notiDailyRewards)) << "nothing waiting any more";

  // Launched again the same day: day 1 stays collected, day 2 still closed, the gems kept.
  Relaunch(4);
  StepSeconds(2.5);
  EXPECT_FLOAT_EQ(Data().diamond, before + gems);
  EXPECT_TRUE(Data().dailyRewardData.IsRecevie(0));
  EXPECT_FALSE(Data().dailyRewardData.IsAttendance(1));
  EXPECT_FALSE(Shown(MainUI::Instance()->notiDailyRewards));

  // Past local midnight, the next check opens day 2 and the dot comes back.
  clock_->SetNow(sys_days{2026y / May / 2} + minutes(1));
  // The clock stands at one minute past midnight on 2 May; the step gives the per-second check
  // time to notice the new date.
  StepSeconds(2.5);
  EXPECT_TRUE(Data().dailyRewardData.IsAttendance(1));
  EXPECT_TRUE(Shown(MainUI::Instance()->notiDailyRewards));
}

TEST_F(GiftsTest, DaySevenPaysItsGemsAndStacksItsBoostersThenTheButtonGoesForGood) {
  DailyRewardData& daily = Data().dailyRewardData;
  // The loop stops before kLastDay, which gets {true, false} on the next line: open but not yet
  // collected. That leaves one claim between this save and a finished calendar.
  for (int i = 0; i < DailyRewardUI::kLastDay; ++i) daily.dayRewardDatas[i] = {true, true};
  daily.dayRewardDatas[DailyRewardUI::kLastDay] = {true, false};
  daily.currentDay = 121;  // 1 May: no new day to open today
  const DayRewardStats& day7 =
      MapManager::Instance().dailyRewardStats.dayRewardStats[DailyRewardUI::kLastDay];
  ASSERT_FALSE(day7.buffs.empty());
  // The first of day 7's boosters is running already, ten minutes to go.
  const Buff& first = day7.buffs.front();
  Data().buffGlobalData.Buff(first.type, first.rate, 10);
  // Taken before the claim, because the end of the running booster is what the reward must be
  // added to.
  const double firstEnd = Data().buffGlobalData.GetBuff(first.type).buffTime;
  LoadMap(4);
  StepSeconds(1.5);

  const float before = Data().diamond;
  Tap(MainUI::Instance()->dailyRewardBtn);
  StepSeconds(1);
  DailyRewardUI* calendar = Calendar();
  ASSERT_TRUE(calendar->IsShow());
  EXPECT_TRUE(Shown(calendar->rewardBtn));
  Tap(calendar->rewardBtn);
  EXPECT_FLOAT_EQ(Data().diamond, before + day7.diamondReward);
  EXPECT_FLOAT_EQ(OnDisk(SavePath()).diamond, before + day7.diamondReward);
  // The end time is in milliseconds and the reward in minutes. A 30-minute booster moves the end
  // by 30 x 60000 = 1,800,000, counted from the old end and not from the moment of the claim, so
  // the ten minutes still running are kept.
  EXPECT_DOUBLE_EQ(Data().buffGlobalData.GetBuff(first.type).buffTime,
                   firstEnd + first.time * 60000.0)
      << "added to the running booster";
  for (const Buff& buff : day7.buffs) {
    const BuffData& granted = Data().buffGlobalData.GetBuff(buff.type);
    EXPECT_TRUE(granted.HasBuff());
    EXPECT_FLOAT_EQ(granted.buffRate, buff.rate);
  }
  EXPECT_TRUE(Data().dailyRewardData.IsEndDailyReward());
  // The direct call goes past the button, so the refusal to pay twice is tested in the claim
  // itself.
  calendar->ClaimLastDay();
  EXPECT_FLOAT_EQ(Data().diamond, before + day7.diamondReward) << "paid once";

  calendar->Hide();
  // Eight days on, a new date must not bring the finished calendar's button back.
  clock_->SetNow(sys_days{2026y / May / 9} + hours(9));
  StepSeconds(1.5);
  EXPECT_FALSE(Shown(MainUI::Instance()->dailyRewardBtn));
  Relaunch(4);
  StepSeconds(1.5);
  EXPECT_FALSE(Shown(MainUI::Instance()->dailyRewardBtn)) << "not after a relaunch either";
}

TEST_F(GiftsTest, TheVisitorComesInWaitsLeavesWhenIgnoredAndComesBack) {
  const RandomRewardStats& stats = MapManager::Instance().randomRewardStats;
  LoadProducingMap(1);
  RandomReward* visitor = Visitor();
  ASSERT_NE(visitor, nullptr);
  EXPECT_EQ(visitor->CurrentState(), RandomReward::State::Waiting);
  // Stops one second short of the delay, so a visitor that comes too early is caught. The next
  // step adds that second, the flight in and a small margin.
  StepSeconds(stats.delayMoveToInSceen - 1);
  EXPECT_FALSE(Shown(visitor->rewardBtn));
  StepSeconds(1 + RandomReward::kEnterSeconds + 0.2);
  ASSERT_EQ(visitor->CurrentState(), RandomReward::State::OnScreen);
  EXPECT_TRUE(Shown(visitor->rewardBtn));
  EXPECT_TRUE(visitor->rewardBtn->Interactable());
  EXPECT_EQ(Level().alienGiftData.appearCount, 1);

  // Ignored: it leaves when its wait is over, and is back after the same delay.
  StepSeconds(stats.delayMoveToOutSceen + RandomReward::kLeaveSeconds + 0.2);
  EXPECT_EQ(visitor->CurrentState(), RandomReward::State::Waiting);
  EXPECT_FALSE(Shown(visitor->rewardBtn));
  StepSeconds(stats.delayMoveToInSceen + RandomReward::kEnterSeconds + 0.2);
  EXPECT_EQ(visitor->CurrentState(), RandomReward::State::OnScreen);
  EXPECT_EQ(Level().alienGiftData.appearCount, 2);

  // Opened and closed without a claim: it leaves at once, having given nothing.
  Tap(visitor->rewardBtn);
  StepSeconds(0.5);
  ASSERT_TRUE(visitor->rewardPopup->IsShow());
  // Longer than the whole wait that made it leave above, so still being on screen shows that the
  // open window holds the countdown.
  StepSeconds(stats.delayMoveToOutSceen + 1);
  EXPECT_EQ(visitor->CurrentState(), RandomReward::State::OnScreen) << "it waits while opened";
  // Cleared right before the window closes, so the file holds only what this closing reports.
  StartAnalytics();
  visitor->rewardPopup->Hide();
  EXPECT_EQ(ClaimsWritten("inves_money"), std::vector<std::string>{"none"});
  StepSeconds(RandomReward::kLeaveSeconds + 0.2);
  EXPECT_EQ(visitor->CurrentState(), RandomReward::State::Waiting);
  EXPECT_EQ(Level().alienGiftData.claimCount, 0);
}

// The visitor's square is mostly clear around its ship: a tap in a corner of it reaches the
// floor behind and opens nothing, a tap on the ship opens the gift. Its images' hit thresholds
// are what decide: without them the same corner opens the gift.
TEST_F(GiftsTest, ATapInTheVisitorsClearCornerPassesToTheFloorAndOneOnTheShipOpensTheGift) {
  LoadProducingMap(1);
  RandomReward* visitor = Visitor();
  StepSeconds(MapManager::Instance().randomRewardStats.delayMoveToInSceen +
              RandomReward::kEnterSeconds + 0.2);
  ASSERT_EQ(visitor->CurrentState(), RandomReward::State::OnScreen);
  GameObject* button = visitor->rewardBtn->gameObject();
  platform::Vector3 corners[4];
  button->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
  // Index 1 is the top left corner and y grows upwards, so adding to x and subtracting from y
  // moves the point six units inside the square.
  const platform::Vector2 corner{corners[1].x + 6, corners[1].y - 6};  // inside, top left

  std::vector<platform::RaycastResult> hits;
  platform::EventSystem::current().RaycastAll(corner, hits);
  for (const platform::RaycastResult& hit : hits) {
    // Walks up the parents because the object hit may be a child of the button, and a tap on a
    // child would still reach it.
    for (GameObject* o = hit.gameObject; o; o = o->parent()) {
      EXPECT_NE(o, button) << hit.gameObject->name() << " took the tap in the clear corner";
    }
  }
  TapAt(corner);
  StepSeconds(0.5);
  EXPECT_FALSE(visitor->rewardPopup->IsShow());

  Tap(visitor->rewardBtn);
  StepSeconds(0.5);
  EXPECT_TRUE(visitor->rewardPopup->IsShow()) << "the ship takes the tap";
  visitor->rewardPopup->Hide();
  // Closing the window sends the visitor away, so the test waits out the departure and then a full
  // new arrival before the second half.
  StepSeconds(RandomReward::kLeaveSeconds + 0.2);
  StepSeconds(MapManager::Instance().randomRewardStats.delayMoveToInSceen +
              RandomReward::kEnterSeconds + 0.2);
  ASSERT_EQ(visitor->CurrentState(), RandomReward::State::OnScreen);

  // The counter-check: with the thresholds at 0 the same point opens the gift. This shows that the
  // corner lies on the button, and that the first tap did not simply miss it.
  for (auto* image : button->GetComponentsInChildren<platform::Image>(true)) {
    image->alphaHitTestMinimumThreshold = 0;
  }
  TapAt(corner);
  StepSeconds(0.5);
  EXPECT_TRUE(visitor->rewardPopup->IsShow()) << "the whole square takes taps without them";
}

TEST_F(GiftsTest, TheVisitorNeverComesToTheFirstMapNorToACompletedOne) {
  for (int map : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "map index " << map);
    if (map == 1) Data().GetLevelData(1).isBuildDone = true;
    LoadMap(map);
    // Twice the arrival delay and five seconds more, so a visitor that was merely late would be
    // seen.
    StepSeconds(MapManager::Instance().randomRewardStats.delayMoveToInSceen * 2 + 5);
    EXPECT_EQ(Visitor()->CurrentState(), RandomReward::State::Idle);
    EXPECT_FALSE(Shown(Visitor()->rewardBtn));
    Restart();
    // The save is removed between passes, after the old launch is gone and before the new one is
    // installed, so the next map starts from a fresh save.
    std::filesystem::remove(SavePath());
    InstallPlayScene();
  }
}

TEST_F(GiftsTest, TheGiftIsFreeOnTheFirstTwoMapsAndAWatchedVideoLater) {
  struct Case {
    const char* what;
    int map;
    AdsResult video;
    bool paid;
    int videosAsked;
    const char* reported;  // the claim the analytics event names
  };
  // The free map is given a video that would be skipped, so it pays only if no video decides the
  // claim. The two rows for index 2 differ only in the video's result.
  const Case cases[] = {
      {"map index 1: free", 1, AdsResult::skip, true, 0, "coin"},
      {"map index 2: the video watched", 2, AdsResult::success, true, 1, "coin"},
      {"map index 2: the video skipped", 2, AdsResult::skip, false, 1, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadProducingMap(c.map);
    // Created inside the loop, so the request count starts at zero for each case.
    Videos videos(c.video);
    RandomReward* visitor = Visitor();
    StepSeconds(MapManager::Instance().randomRewardStats.delayMoveToInSceen + 1);
    ASSERT_EQ(visitor->CurrentState(), RandomReward::State::OnScreen);
    EXPECT_EQ(Shown(visitor->notiAds), c.map >= RandomReward::kFirstAdMap);
    // Read before the window opens, then compared with the text shown and the gold paid: the gift
    // must not be drawn again in between.
    const RandomReward::Gift gift = visitor->CurrentGift();
    ASSERT_FALSE(gift.isGem) << "the gem chance line is not bought";
    ASSERT_GT(gift.gold.Compare(0), 0);
    Tap(visitor->rewardBtn);
    StepSeconds(0.5);
    ASSERT_TRUE(visitor->rewardPopup->IsShow());
    EXPECT_EQ(visitor->rewardAmountTxt->text, gift.text);
    // The restaurant stands still while the claim is tapped, so its sales do not mix in.
    platform::Time::SetTimeScale(0);
    // Taken after time has stopped, so no sale can fall between this reading and the claim.
    const Number goldBefore = Level().gold;
    Number expected = goldBefore;
    if (c.paid) expected.AddNumberSelf(gift.gold);
    StartAnalytics();
    Tap(visitor->claimBtn);
    EXPECT_EQ(ClaimsWritten("inves_money"), std::vector<std::string>{c.reported});
    EXPECT_EQ(videos.asked, c.videosAsked);
    if (c.videosAsked) {
      EXPECT_EQ(videos.last, AdsLocation::alien_claim_gift);
    }
    EXPECT_FALSE(visitor->rewardPopup->IsShow());
    // No booster runs on these fresh saves, so the gold is the gift itself.
    EXPECT_EQ(Level().gold.DisplayNumber(), (c.paid ? expected : goldBefore).DisplayNumber());
    EXPECT_EQ(Level().alienGiftData.claimCount, c.paid ? 1 : 0);
    platform::Time::SetTimeScale(1);
    // Expected in each case, the skipped video included, so this flag does not tell whether a gift
    // was paid.
    EXPECT_TRUE(Data().tutorialFreeData.isAlienFreeClaim);
    StepSeconds(RandomReward::kLeaveSeconds + 0.2);
    EXPECT_EQ(visitor->CurrentState(), RandomReward::State::Waiting) << "it leaves either way";
    Restart();
    std::filesystem::remove(SavePath());
    InstallPlayScene();
  }
}

TEST_F(GiftsTest, TheGemChanceLineTurnsSomeGiftsIntoGems) {
  LoadProducingMap(2);
  // These are references into the shared MapManager, so the edits below reach the code under test.
  // The copies saved here are put back at the end; a fatal assertion added in between would skip
  // that and leak the numbers into later tests.
  std::vector<UpgradeMerchandiseStats>& lines = MapManager::Instance().upgradeMerchandises;
  auto& reward = lines[static_cast<size_t>(UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES)];
  auto& chance = lines[static_cast<size_t>(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD)];
  const UpgradeMerchandiseStats savedReward = reward, savedChance = chance;
  const float savedGems = MapManager::Instance().randomRewardStats.diamondReward;
  reward.merchandiseStats = {1.5f, 0};
  // The first entry belongs to level 1, so one purchase gives 20 %. Level 0 means locked and reads
  // no entry.
  chance.merchandiseStats = {20, 0};
  MapManager::Instance().randomRewardStats.diamondReward = 5;
  struct Case {
    const char* what;
    int chanceLevel;
    float roll;  // the percentage drawn
    bool isGem;
  };
  // The locked row draws 0, a roll that would win against any chance above zero, so only the lock
  // can turn it down. 19 and 21 lie on either side of the 20 %.
  const Case cases[] = {
      {"the chance line locked", 0, 0.f, false},
      {"bought, a roll under its 20 %", 1, 19.f, true},
      {"bought, a roll over it", 1, 21.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD).level =
        c.chanceLevel;
    // One number is queued, and the scripted source is in force only around ComputeGift, so no
    // other code can use up the roll.
    auto random = std::make_shared<test_support::ScriptedRandom>();
    random->QueueFloats({c.roll});
    RandomReward::Gift gift;
    {
      test_support::ScopedRandomSource scoped(random);
      gift = RandomReward::ComputeGift();
    }
    EXPECT_EQ(gift.isGem, c.isGem);
    // The gem amount is worked out even when the gift is gold, so it is checked in each case. 1.5
    // x 5 = 7.5 is cut to 7 here, while the text below keeps 7.5.
    EXPECT_EQ(gift.gems, 7) << "the whole part of 1.5 x 5";
    EXPECT_EQ(gift.text, c.isGem ? "<sprite=1>+7.5" : "<sprite=0>+" + gift.gold.DisplayNumber());
  }
  reward = savedReward;
  chance = savedChance;
  MapManager::Instance().randomRewardStats.diamondReward = savedGems;
}

TEST_F(GiftsTest, ThePotCountsDownFromEachUnlockAndLosesItsGemsWhenTimeRunsOut) {
  LoadMap(2);
  UnlockReward* pot = UnlockReward::Instance();
  ASSERT_NE(pot, nullptr);
  EXPECT_FALSE(Shown(pot->rewardBtn));
  const float before = Data().diamond;
  pot->AddReward(5);
  EXPECT_TRUE(Shown(pot->rewardBtn));
  StepSeconds(10);
  EXPECT_TRUE(Shown(pot->rewardBtn));
  pot->AddReward(5);
  StepSeconds(0.1);
  // The second add joins the first, 5 + 5, and restarts the countdown instead of running one of
  // its own. A tenth of a second later the first second is already taken off, hence kCooldown - 1.
  EXPECT_EQ(pot->diamondReward, 10);
  EXPECT_EQ(pot->rewardText->text, "<sprite=1>10");
  EXPECT_EQ(pot->cooldown, UnlockReward::kCooldown - 1) << "counted again from the top";
  {
    Videos skipped(AdsResult::skip);
    StartAnalytics();
    Tap(pot->rewardBtn);
    EXPECT_EQ(skipped.asked, 1);
    EXPECT_EQ(skipped.last, AdsLocation::unlock_reward);
    EXPECT_EQ(ClaimsWritten("reward_newmenu"), std::vector<std::string>{"False"});
  }
  EXPECT_EQ(pot->diamondReward, 10) << "a skipped video leaves the pot";
  // With the 0.1 seconds above, this ends about two seconds before the time runs out, and the pot
  // must still be there. The next two seconds take it just past the end.
  StepSeconds(UnlockReward::kCooldown - 2);
  EXPECT_TRUE(Shown(pot->rewardBtn));
  StepSeconds(2);
  EXPECT_FALSE(Shown(pot->rewardBtn));
  EXPECT_FALSE(pot->HasReward()) << "run out: the pot is emptied";
  EXPECT_FLOAT_EQ(Data().diamond, before);
  {
    Videos watched(AdsResult::success);
    // Called directly because the button is gone. An empty pot must not even ask for a video, so
    // the count stays at zero although this one would have succeeded.
    pot->Collect();
    EXPECT_EQ(watched.asked, 0);
  }
  EXPECT_FLOAT_EQ(Data().diamond, before) << "nothing left to collect";
}

TEST_F(GiftsTest, APotTakenWithAWatchedVideoPaysItsGemsAndIsReportedClaimed) {
  LoadMap(2);
  UnlockReward* pot = UnlockReward::Instance();
  ASSERT_NE(pot, nullptr);
  pot->AddReward(5);
  // Read after the add, so the 5 gems checked below can only come from the tap.
  const float before = Data().diamond;
  Videos watched(AdsResult::success);
  StartAnalytics();
  Tap(pot->rewardBtn);
  EXPECT_EQ(watched.asked, 1);
  EXPECT_FLOAT_EQ(Data().diamond, before + 5);
  EXPECT_FALSE(pot->HasReward());
  EXPECT_EQ(ClaimsWritten("reward_newmenu"), std::vector<std::string>{"True"});
}

}  // namespace

namespace {

TEST_F(GiftsTest, TheNewMapBannerNamesTheMapOnItsFirstStartOnly) {
  // The same map is started twice with only the flag changed, so the banner's presence can depend
  // on nothing else set here.
  for (bool firstStart : {true, false}) {
    SCOPED_TRACE(firstStart ? "first start" : "started before");
    Data().mapGroupThemeData.isSelectTheme = true;
    Data().mapCurrentId = 3;
    Data().GetLevelData(3).isFirstStart = firstStart;
    ASSERT_NE(LoadUntilStarted(), nullptr);
    StepFrames(2);
    IntroUnlockUI* banner = IntroUnlockUI::Instance();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->IsShow(), firstStart);
    if (firstStart) {
      const MapStats& map = *MapLoadManager::Instance()->MapStats();
      ASSERT_NE(banner->icon->sprite, nullptr);
      EXPECT_EQ(banner->icon->sprite->name, map.minimapStats.unlockIcon);
      // Past the rise and the settling, then one second into the stay. The step after it covers a
      // full stay, the fade and half a second more, so the banner must be gone.
      StepSeconds(IntroUnlockUI::kRise + IntroUnlockUI::kSettle + 1);
      EXPECT_TRUE(banner->IsShow()) << "it stays two seconds";
    }
    StepSeconds(IntroUnlockUI::kStaySeconds + IntroUnlockUI::kFade + 0.5);
    EXPECT_FALSE(banner->IsShow());
    // In the first pass the flag went in as true, so the start itself must have cleared it.
    EXPECT_FALSE(Data().GetLevelData(3).isFirstStart);
    DataManager::Instance().SaveLocalData();
    Restart();
    InstallPlayScene();
  }
}

}  // namespace
