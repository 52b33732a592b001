// Each analytics call writes exactly one line to the data folder's file, with the event's name
// and its parameters in order; the manager's switches and a missing settings asset; the command
// that reads a play back.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/level_data.h"
#include "data/save_store_fixture.h"
#include "platform/resources.h"
#include "platform/storage.h"
#include "services/analytics_report.h"
#include "services/ga_log.h"
#include "services/ga_manager.h"
#include "ui/popup_animation_base.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Returns the file's lines parsed, in the order they were written. With no file the stream fails
// to open, the loop never runs and the result is empty; a line that isn't JSON throws and fails
// the test.
std::vector<platform::Json> Lines() {
  std::vector<platform::Json> lines;
  std::ifstream in(GAManager::File());
  std::string text;
  while (std::getline(in, text)) lines.push_back(platform::Json::parse(text));
  return lines;
}

// Keeps the order in which the JSON object is walked, since the tests compare order as well as
// content. Each value has to be a JSON string: a level written as the number 4 instead of "4"
// would throw here.
Params ParamsOf(const platform::Json& line) {
  Params params;
  for (const auto& [key, value] : line["params"].items()) {
    params.emplace_back(key, value.get<std::string>());
  }
  return params;
}

// Adds the test assets to the save store fixture. GAManager needs its settings asset from there,
// or it isn't created and nothing is written.
class GALogTest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
  }
  void TearDown() override {
    SaveStoreTest::TearDown();
    platform::Resources::SetRoot(oldRoot_);
  }

  std::filesystem::path oldRoot_;
};

// A level that has been started before. LevelData begins as a first start, so without the change
// LogLevelStart would report "new" instead of "continue".
LevelData Map(int levelId) {
  LevelData level(levelId);
  level.isFirstStart = false;
  return level;
}

// A call and the single event it must write, with its parameters in file order. The parameters are
// ignored when the event is null.
struct EventCase {
  const char* what;
  std::function<void()> action;
  const char* event;  // null: nothing is sent
  Params params;
};

TEST_F(GALogTest, EachCallWritesItsEventOnceWithItsParameters) {
  LevelData map2 = Map(2);
  // 754 / 60 is 12 with 34 left over; the seconds are dropped and play_duration reads "12M".
  map2.logLevelData.time = 754;  // 12 minutes 34 seconds
  // Read by two events: as inves_count when the map is passed and as appear_order for the visitor
  // gift. The new menu count below is set to 4 so that mixing up the two would show.
  map2.alienGiftData.appearCount = 3;
  map2.alienGiftData.appearNewMenuCount = 4;
  // The last entry is neither the largest nor the length of the list, so the expected
  // upgrade_order of "2" can only come from the last one bought.
  map2.upgradeUnlocks = {0, 5, 2};
  // Still marked as a first start, so it shows that a finished build wins over "new".
  LevelData completedNew(4);
  completedNew.isBuildDone = true;
  const LevelData fresh(1);
  // The lambdas refer to the levels above by reference, so those must outlive the loop below. The
  // machine cases show which levels are written: 23 is on Map(1) but not on Map(5), where 30 is,
  // and 27 on Map(0) is not.
  const std::vector<EventCase> cases = {
      {"a completed map starts as complete, even on its first start",
       [&] { GALog::LogLevelStart(completedNew); },
       "level_start",
       {{"theme", "THEME_JAPAN"}, {"level", "4"}, {"enter_type", "complete"}}},
      {"a map's first start",
       [&] { GALog::LogLevelStart(fresh); },
       "level_start",
       {{"theme", "THEME_JAPAN"}, {"level", "1"}, {"enter_type", "new"}}},
      {"a map played before",
       [&] { GALog::LogLevelStart(map2); },
       "level_start",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"enter_type", "continue"}}},
      {"map passed",
       [&] { GALog::LogLevelPassed(map2); },
       "level_passed",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"play_duration", "12M"}, {"inves_count", "3"}}},
      {"a round line level on a later map",
       [&] { GALog::LogUpgradeMachine(Map(5), 2, 30); },
       "upgrade_machine",
       {{"theme", "THEME_JAPAN"}, {"level", "5"}, {"machine_order", "2"}, {"machine_level", "30"}}},
      {"any level up to 25 on the second map",
       [&] { GALog::LogUpgradeMachine(Map(1), 0, 23); },
       "upgrade_machine",
       {{"theme", "THEME_JAPAN"}, {"level", "1"}, {"machine_order", "0"}, {"machine_level", "23"}}},
      {"an odd level on a later map",
       [&] { GALog::LogUpgradeMachine(Map(5), 0, 23); },
       nullptr,
       {}},
      {"past 25 on the first map", [&] { GALog::LogUpgradeMachine(Map(0), 0, 27); }, nullptr, {}},
      {"map upgrade: the last one bought",
       [&] { GALog::LogUpgradeBoosterLevel(map2); },
       "upgrade_booster_level",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"upgrade_order", "2"}}},
      {"merchandise upgrade",
       [&] { GALog::LogUpgradeBoosterGlobalLevel(map2, 3, 7); },
       "upgrade_booster_level",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"upgrade_order", "3"}, {"level_booster", "7"}}},
      {"offline reward after a skipped video",
       [&] { GALog::LogOfflineReward(map2, false); },
       "offline_reward",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"ads_claim", "False"}}},
      {"offline reward doubled",
       [&] { GALog::LogOfflineReward(map2, true); },
       "offline_reward",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"ads_claim", "True"}}},
      {"visitor gift of gems",
       [&] { GALog::LogInvesGift(map2, InvesClaimType::diamond); },
       "inves_money",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"appear_order", "3"}, {"claim", "diamond"}}},
      {"visitor gift not taken",
       [&] { GALog::LogInvesGift(map2, InvesClaimType::none); },
       "inves_money",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"appear_order", "3"}, {"claim", "none"}}},
      {"new menu pot",
       [&] { GALog::LogNewMenu(map2, true); },
       "reward_newmenu",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"appear_order", "4"}, {"claim", "True"}}},
      {"tips",
       [&] { GALog::LogClaimTip(map2); },
       "claim_tip",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}}},
      {"video booster",
       [&] { GALog::LogClickAdsBooster(map2); },
       "ads_booster",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}}},
      {"marketing",
       [&] { GALog::LogMarketing(map2); },
       "marketing",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}}},
      {"daily reward",
       [&] { GALog::LogDailyReward(map2, 6); },
       "daily_reward",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"claim_order", "6"}}},
      {"tutorial stage 3 on map 2",
       [&] { GALog::LogTutorial(map2, TutorialLogType::game_play, 3); },
       "tutorial_step",
       {{"theme", "THEME_JAPAN"}, {"level", "2_3"}, {"placement", "game_play"}}},
      {"rewarded ad shown",
       [&] { GALog::LogShowRewardAds(AdsLocation::offline_x2, true); },
       "show_rewarded_ads",
       {{"internet_available", "True"}, {"placement", "offline_x2"}}},
      {"rewarded ad closed early",
       [&] { GALog::LogRewardedAdsSuccess(AdsLocation::ads_booster, AdsResult::skip); },
       "rewarded_ads_success",
       {{"placement", "ads_booster"}, {"result", "skip"}}},
      {"popup shown, named in lower case",
       [&] { GALog::LogUIAppear("GamePlay", PopupType::UPGRADE_MAP); },
       "ui_appear",
       {{"sceen_name", "GamePlay"}, {"name", "upgrade_map"}}},
      {"efficiency item",
       [&] { GALog::LogBoosterItem(map2, "x5_revenue"); },
       "booster_item",
       {{"theme", "THEME_JAPAN"}, {"level", "2"}, {"placement", "x5_revenue"}}},
      {"music experiment", [&] { GALog::LogEventABTest(); }, "init_ab_test_music", {}},
  };
  // Creates the manager; until it exists, the GALog calls write nothing.
  GAManager::Instance();
  // The theme is set once and goes into the later events; the calls themselves pass only the
  // level.
  GALog::SetTheme(ThemeType::THEME_JAPAN);
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with no file, so that what is read back comes from this one call. Removing
    // a file that isn't there is no error, which matters after a case that wrote nothing.
    std::filesystem::remove(GAManager::File());
    c.action();
    std::vector<platform::Json> events;
    for (const platform::Json& line : Lines()) {
      // User properties share the file and are skipped here: LogLevelStart, for one, writes
      // last_level besides its event.
      if (line.contains("event")) events.push_back(line);
    }
    if (!c.event) {
      // The message is built only when the check fails, so front() is never called on an empty
      // list.
      EXPECT_TRUE(events.empty()) << events.front().dump();
      continue;
    }
    // Stops the test when the count is wrong, as the lines below read events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], c.event);
    EXPECT_EQ(ParamsOf(events[0]), c.params);
    // Only the beginning is compared, which leaves room for whatever follows the seconds.
    EXPECT_TRUE(events[0]["time"].get<std::string>().starts_with("2024-03-01T12:00:00"));
  }
}

TEST_F(GALogTest, UserPropertiesAreWrittenWithTheirValue) {
  GAManager::Instance();
  // Sets last_level as a side effect; the other two properties have calls of their own.
  GALog::LogLevelStart(Map(3));
  GALog::SetLastPlacement(AdsLocation::get_x5_revenue);
  GALog::SetTotalRewardedAds(12);
  std::vector<std::pair<std::string, std::string>> properties;
  for (const platform::Json& line : Lines()) {
    if (line.contains("property")) properties.emplace_back(line["property"], line["value"]);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"last_level", "3"}, {"last_placement", "get_x5_revenue"}, {"total_rewarded_ads", "12"}};
  // Compares order and count too, so a property written twice would fail. The number 12 is
  // expected as the string "12".
  EXPECT_EQ(properties, expected);
}

TEST_F(GALogTest, NothingIsWrittenBeforeStartUpOrWithTrackingOff) {
  // GAManager::Instance() hasn't been called yet, and logging an event must not create the manager
  // by itself.
  GALog::LogClaimTip(Map(2));
  EXPECT_FALSE(platform::Storage::Exists(GAManager::File())) << "written before start-up";

  // From here the manager exists, so the switch alone keeps the file from being written.
  GAManager::Instance().sendTracking = false;
  GALog::LogClaimTip(Map(2));
  GALog::SetLastLevel(2);
  EXPECT_FALSE(platform::Storage::Exists(GAManager::File())) << "written with tracking off";
  // The switch stops the file, not the log: both calls still leave a line there, the property as
  // its name and value joined by an underscore.
  EXPECT_TRUE(LogContains("GA log: claim_tip"));
  EXPECT_TRUE(LogContains("GA properties: last_level_2"));
}

TEST_F(GALogTest, AMissingSettingsAssetIsReportedOnEveryUseAndSendsNothing) {
  save_testing::TempFolder emptyAssets;
  // Replaces the root set by SetUp with an empty folder, so the settings asset can't be found.
  // TearDown puts the first root back.
  platform::Resources::SetRoot(emptyAssets.path());
  // Instance() must give back something that can be called even when the asset is missing.
  GAManager::Instance().LogEvent("claim_tip");
  GAManager::Instance().LogEvent("claim_tip");
  EXPECT_EQ(GAManager::Created(), nullptr);
  // One error for each use: the failed creation isn't remembered, so the second call tries again
  // and reports again.
  EXPECT_EQ(CountLog(platform::LogLevel::Error), 2);
  EXPECT_TRUE(LogContains("ga_setting.json"));
  EXPECT_FALSE(platform::Storage::Exists(GAManager::File()));
}

TEST_F(GALogTest, TheCommandCountsTheEventsOfAPlayAndShowsTheLastOnes) {
  GAManager::Instance();
  GALog::LogLevelStart(Map(0));
  GALog::LogClaimTip(Map(0));
  GALog::LogClaimTip(Map(0));
  {
    // A line cut short when the game was killed.
    std::ofstream out(GAManager::File(), std::ios::app);
    // Breaks off inside a key but ends with a newline, so it counts as one full line that can't be
    // parsed. The stream closes at the end of the block, which puts the text in the file before
    // the report reads it.
    out << "{\"time\":\"2024-03-01T12:00:01\",\"ev\n";
  }
  std::ostringstream out, err;
  // With no argument the command reads the manager's own file. A line it can't read is reported on
  // the error stream and doesn't change the result from 0.
  EXPECT_EQ(RunAnalyticsReport({}, out, err), 0);
  const std::string text = out.str();
  // The level start and two tips make 3 events; the last_level property isn't counted among them.
  EXPECT_NE(text.find("3 events, 1 unreadable lines"), std::string::npos) << text;
  EXPECT_NE(text.find("  2\tclaim_tip\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  1\tlevel_start\n"), std::string::npos) << text;
  EXPECT_NE(text.find("last_level = 0"), std::string::npos) << text;
  EXPECT_NE(text.find("level_start theme=THEME_OUR_TOWN level=0 enter_type=continue"),
            std::string::npos)
      << text;
  // The level start wrote two lines, its event and last_level, and the tips one each, so the
  // broken line is the fifth.
  EXPECT_NE(err.str().find(":5: not an analytics line"), std::string::npos) << err.str();

  std::ostringstream none, missing;
  // The results differ by cause: 1 for a file that can't be read, 2 for more than one argument.
  EXPECT_EQ(RunAnalyticsReport({(folder_.path() / "nothing.jsonl").string()}, none, missing), 1);
  EXPECT_NE(missing.str().find("nothing.jsonl: cannot be read"), std::string::npos);
  EXPECT_EQ(RunAnalyticsReport({"a", "b"}, none, missing), 2);
}

}  // namespace
