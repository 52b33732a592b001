// The services a played map reports to, in the real play scene on the test catalogue: what the
// player does reaches the analytics file once with its parameters; the three-hour notification
// is scheduled when the game goes to the background and cancelled when it comes back; the
// rating prompt asks once on the third map and hands the page to the browser.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/list_event_channel.h"
#include "floor/table_info_base.h"
#include "hud/main_ui.h"
#include "platform/application.h"
#include "platform/notifications.h"
#include "platform/url_opener.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/daily_reward_element.h"
#include "progression/daily_reward_ui.h"
#include "progression/efficient_operation.h"
#include "progression/mobile_notification_manager.h"
#include "progression/rate_us_ui.h"
#include "progression/upgrade_catalogue.h"
#include "progression/upgrade_popup.h"
#include "scenes/play_scene_fixture.h"
#include "services/ga_analytics_sinks.h"
#include "services/ga_manager.h"
#include "ui/two_state_helpers.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;
using E = EventNameType;

// Performs or forces player actions in a loaded play scene and reads back what reached the
// outside: JSON lines in the analytics file, notifications handed to the installed service, and
// page addresses handed to the URL opener. Save data is prepared first, then the map is loaded,
// then the action runs, since loading already reports and registers things of its own. The two
// table-driven tests rebuild the engine, the save data and the scene for each case, so that no
// subscription or collected reward leaks into the next one.
template <class T>
T* Find() {
  return platform::Engine::Instance().activeScene().FindObjectOfType<T>();
}

// The calendar's row for day `index`, its day opened and not yet collected.
DailyRewardElement* OpenDay(int index) {
  // The index counts from zero, so 2 is the third day, and at() throws for a day the calendar
  // lacks. The data is written before the row is looked up, so a later Claim() meets an open day.
  DataManager::Instance().LocalData().dailyRewardData.dayRewardDatas.at(
      static_cast<size_t>(index)) = {true, false};
  for (DailyRewardElement* row :
       platform::Engine::Instance().activeScene().FindObjectsOfType<DailyRewardElement>(true)) {
    if (row->index == index) return row;
  }
  return nullptr;
}

class TelemetryTest : public scene_testing::PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    // With a theme already chosen, loading goes straight to the map and not to the theme cards.
    Data().MapGroupThemeData().isSelectTheme = true;
  }

  // The save has to be changed before the load starts, because the load picks its map and tutorial
  // state from it. Callers check the result for null, which means the game did not start.
  MapLoadManager* LoadMap(int levelId) {
    Data().mapCurrentId = levelId;
    LevelData& level = Data().GetLevelData(levelId);
    level.tutorialStage = 99;    // its tutorial long done: nothing holds the taps
    level.isFirstStart = false;  // no map intro over the windows
    return LoadUntilStarted();
  }

  // The lines of `event` written since the file was last removed.
  static std::vector<Params> Written(const std::string& event) {
    // Reads the whole file again on each call; a file that does not exist gives an empty list.
    // Params is a vector of pairs, so comparing two of them checks the order of the parameters as
    // well as their values.
    std::vector<Params> found;
    std::ifstream in(GAManager::File());
    std::string text;
    while (std::getline(in, text)) {
      const platform::Json line = platform::Json::parse(text);
      // A line without an event name counts as an empty name and is skipped, as are the other
      // events an action may cause.
      if (line.value("event", "") != event) continue;
      Params params;
      // Values are taken as strings, numbers included, which is why the tables expect "5" and not
      // 5.
      for (const auto& [key, value] : line["params"].items()) params.emplace_back(key, value);
      found.push_back(params);
    }
    return found;
  }
};

TEST_F(TelemetryTest, WhatThePlayerDoesIsWrittenOnceWithItsParameters) {
  // One player action with the single event it must write. The action receives the driver of the
  // freshly loaded map.
  struct Case {
    const char* what;
    std::function<void(MapLoadManager&)> action;
    const char* event;
    Params params;
  };
  const Case cases[] = {
      {"a line levelled up",
       [](MapLoadManager& driver) {
         ProductMachineLevel* line = driver.productManager->machineLevels.at(0);
         line->productMachineData->level = 0;
         // One step below the expected report: the upgrade raises 4 to 5, and the event carries
         // the new value.
         line->productMachineData->exp = 4;
         driver.mapStats->levelData->gold = Number().SetupData(4, 1.f);
         line->Upgrade();
       },
       "upgrade_machine",
       {{"theme", "THEME_OUR_TOWN"},
        {"level", "0"},
        {"machine_order", "0"},
        {"machine_level", "5"}}},
      {"a map upgrade bought",
       [](MapLoadManager& driver) {
         driver.mapStats->levelData->gold = Number().SetupData(4, 1.f);
         // A failed ASSERT leaves just this lambda; the loop then still goes on to count the
         // written lines. The argument 1 comes back as upgrade_order.
         ASSERT_TRUE(UpgradeCatalogue(driver.mapStats).BuyWithGold(1));
       },
       "upgrade_booster_level",
       {{"theme", "THEME_OUR_TOWN"}, {"level", "0"}, {"upgrade_order", "1"}}},
      {"a tutorial stage completed",
       [](MapLoadManager&) {
         // Raised directly on the channel, with no tutorial played. The report joins the map and
         // the stage, so map 0 and stage 3 give "0_3".
         GameManager::Instance().GetEvent<IntEventChannel>(E::TUTORIAL_COMPLETE)->RaiseEvent(3);
       },
       "tutorial_step",
       {{"theme", "THEME_OUR_TOWN"}, {"level", "0_3"}, {"placement", "game_play"}}},
      {"the upgrades window shown",
       [](MapLoadManager&) { Find<UpgradePopup>()->Show(); },
       "ui_appear",
       {{"sceen_name", "GamePlay"}, {"name", "upgrade_map"}}},
      {"the video booster started (the first one is free)",
       [](MapLoadManager&) { MainUI::Instance()->ShowVideoAdsBooster(); },
       "ads_booster",
       {{"theme", "THEME_OUR_TOWN"}, {"level", "0"}}},
      {"a table's tips taken",
       [](MapLoadManager&) {
         TableInfoBase* table = Find<TableInfoBase>();
         ASSERT_NE(table, nullptr);
         // Puts tips on the table first, so that there is something to take without waiting for a
         // customer.
         table->ForceTips();
         table->TakeTips();
       },
       "claim_tip",
       {{"theme", "THEME_OUR_TOWN"}, {"level", "0"}}},
      {"a calendar day's gems collected",
       [](MapLoadManager&) {
         DailyRewardElement* day3 = OpenDay(2);
         ASSERT_NE(day3, nullptr);
         day3->Claim();
         day3->Claim();  // collected already: not reported again
       },
       "daily_reward",
       {{"theme", "THEME_OUR_TOWN"}, {"level", "0"}, {"claim_order", "2"}}},
      {"the calendar's seventh day collected",
       [](MapLoadManager&) {
         // The last day is collected through the calendar window and not through a row, so it
         // needs its own case. Its expected claim_order of 6 is again the zero-based index.
         DataManager::Instance().LocalData().dailyRewardData.dayRewardDatas.at(
             DailyRewardUI::kLastDay) = {true, false};
         DailyRewardUI* calendar =
             platform::Engine::Instance().activeScene().FindObjectOfType<DailyRewardUI>(true);
         ASSERT_NE(calendar, nullptr);
         calendar->ClaimLastDay();
       },
       "daily_reward",
       {{"theme", "THEME_OUR_TOWN"}, {"level", "0"}, {"claim_order", "6"}}},
      {"a Boosts item taken",
       [](MapLoadManager&) {
         ItemStats item;
         item.type = BuyType::X5_REVENUE;
         item.buyCost = 3;
         // Exactly the price: the first take brings the gems from 3 to 0, so the second is refused
         // and must leave no line.
         DataManager::Instance().LocalData().diamond = 3;
         ASSERT_EQ(
             efficient_operation::TakeItem(item, DataManager::Instance().LocalData(), nullptr),
             efficient_operation::Take::TAKEN);
         ASSERT_EQ(
             efficient_operation::TakeItem(item, DataManager::Instance().LocalData(), nullptr),
             efficient_operation::Take::NOT_ENOUGH_GEMS);  // not reported
       },
       "booster_item",
       {{"theme", "THEME_OUR_TOWN"}, {"level", "0"}, {"placement", "x5_revenue"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Engine and save data are separate and both have to go: the first holds the scene and the
    // second what earlier cases collected or bought.
    platform::Engine::Reset();
    DataManager::ResetInstance();
    InstallPlayScene();
    // Set again because resetting the save data dropped what SetUp had stored.
    Data().MapGroupThemeData().isSelectTheme = true;
    // Started before the load, or the level_start event checked below would be missed.
    GAAnalyticsSinks::Start();
    // The file on disk survives the resets, so lines of the previous case would otherwise be
    // counted here.
    std::filesystem::remove(GAManager::File());
    MapLoadManager* driver = LoadMap(0);
    ASSERT_NE(driver, nullptr);
    const std::vector<Params> starts = Written("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0],
              (Params{{"theme", "THEME_OUR_TOWN"}, {"level", "0"}, {"enter_type", "continue"}}));
    // Removed once more so that what the load reported is not mistaken for the effect of the
    // action.
    std::filesystem::remove(GAManager::File());
    c.action(*driver);
    const std::vector<Params> written = Written(c.event);
    // Checks "once" as well as "written": an action that reports twice fails here, and so does one
    // that reports nothing.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], c.params);
  }
}

// Stands in for the device's service: what the game asked of it.
struct StandInNotifications : platform::Notifications {
  std::vector<std::string> channels;
  std::vector<platform::LocalNotification> scheduled;
  int cancels = 0;
  void RegisterChannel(const platform::NotificationChannel& c) override {
    channels.push_back(c.id);
  }
  void Schedule(const platform::LocalNotification& n) override { scheduled.push_back(n); }
  void CancelAll() override {
    // Counted apart from the list, since a cancel with nothing pending would leave no other trace.
    ++cancels;
    scheduled.clear();
  }
};

TEST_F(TelemetryTest, TheOfflineNotificationIsScheduledInTheBackgroundAndCancelledOnReturn) {
  struct Case {
    const char* what;
    int levelId;
    float bankedMinutes;
    int minutesAhead;  // -1: nothing scheduled
    std::optional<int> delaySeconds = std::nullopt;  // a developer's shortened delay
  };
  // The expected delay is three hours less what is banked: 180 - 30 = 150 minutes, and 180 - 180
  // leaves nothing to schedule. A shortened delay replaces the computed time, so 30 banked minutes
  // do not reduce its 20 seconds, but it does not lift the other conditions: the second map and a
  // full bank still schedule nothing.
  const Case cases[] = {
      {"the first map", 0, 30, -1},
      {"the second map", 1, 30, -1},
      {"the third map, half an hour banked", 2, 30, 150},
      {"nothing banked", 3, 0, 180},
      {"three hours already banked", 2, 180, -1},
      {"a shortened delay", 2, 30, 0, 20},
      {"a shortened delay on the second map", 1, 30, -1, 20},
      {"a shortened delay, three hours banked", 2, 180, -1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Engine::Reset();
    DataManager::ResetInstance();
    InstallPlayScene();
    if (c.delaySeconds) {
      MobileNotificationManager::SetDelayOverride(std::chrono::seconds(*c.delaySeconds));
    }
    StandInNotifications service;
    // Installed before the map is loaded, because the channels are registered during the load and
    // checked right after it.
    platform::Notifications::Install(&service);
    Data().MapGroupThemeData().isSelectTheme = true;
    ASSERT_NE(LoadMap(c.levelId), nullptr);
    EXPECT_EQ(service.channels, (std::vector<std::string>{
                                    "Offline Reward Notification", "Cool Tarvik Notification",
                                    "So Cool Tarvik Notification", "Tarvik Sleep Notification"}));
    // Written after the load and just before the pause, so the scheduling sees exactly this
    // amount.
    Data().offlineData.minOffline = c.bankedMinutes;
    platform::Application::Pause(true);
    StepFrames(2);
    if (c.minutesAhead < 0) {
      EXPECT_TRUE(service.scheduled.empty());
    } else {
      ASSERT_EQ(service.scheduled.size(), 1u);
      const platform::LocalNotification& n = service.scheduled[0];
      EXPECT_EQ(n.channelId, "Offline Reward Notification");
      // The clock has not been advanced since the pause, so the difference is the full delay. In
      // the shortened case the minutes are 0 and the 20 seconds remain.
      EXPECT_EQ(
          n.fireTime - clock_->UtcNow(),
          std::chrono::minutes(c.minutesAhead) + std::chrono::seconds(c.delaySeconds.value_or(0)));
      EXPECT_EQ(n.smallIcon, "app_icon_small");
      EXPECT_EQ(n.largeIcon, "app_icon_large");
      EXPECT_FALSE(n.title.empty());
      EXPECT_FALSE(n.text.empty());
    }
    // Short of the 150 and 180 minute delays, so those notifications are still pending when the
    // game returns and have to be cancelled.
    clock_->Advance(std::chrono::minutes(20));
    platform::Application::Pause(false);
    EXPECT_TRUE(service.scheduled.empty()) << "still pending after the game came back";
    // Also holds for the cases that scheduled nothing: coming back cancels without asking whether
    // something is pending, and the start of the map does not cancel.
    EXPECT_EQ(service.cancels, 1);
    // The service is a local of this loop pass, so the platform must let go of its pointer before
    // the pass ends. The delay override is cleared for the same reason of not reaching the next
    // case.
    platform::Notifications::Install(nullptr);
    MobileNotificationManager::SetDelayOverride(std::nullopt);
  }
}

TEST_F(TelemetryTest, TheDesktopServiceShowsTheNotificationAtItsTimeAndRecordsIt) {
  MapLoadManager* driver = LoadMap(2);
  ASSERT_NE(driver, nullptr);
  // Leaves 180 - 170 = 10 minutes. The clock then moves 9 minutes, which must show nothing, and 1
  // more, which reaches the due time exactly.
  Data().offlineData.minOffline = 170;
  platform::Application::Pause(true);
  StepFrames(1);
  clock_->Advance(std::chrono::minutes(9));
  // The service needs a frame to notice that the clock has moved, hence a step after each advance.
  StepFrames(1);
  EXPECT_FALSE(LogContains("notification: ")) << "shown before its time";
  clock_->Advance(std::chrono::minutes(1));
  StepFrames(1);
  EXPECT_TRUE(LogContains("notification: "));
  std::ifstream in(platform::Storage::PathFor(platform::RecordedNotifications::kFileName));
  std::vector<std::string> actions;
  std::string text;
  while (std::getline(in, text)) actions.push_back(platform::Json::parse(text)["action"]);
  // Scheduling and showing each leave one line, in that order, so a notification shown twice would
  // fail here too.
  EXPECT_EQ(actions, (std::vector<std::string>{"scheduled", "shown"}));
}

TEST_F(TelemetryTest, TheRatingPromptAsksOnceOnTheThirdMapAndOpensTheGamesPage) {
  std::vector<std::string> opened;
  // Raises the event that asks for the rating, with no upgrades bought.
  auto raiseFull = [] {
    GameManager::Instance().GetEvent<VoidEventChannel>(E::MAP_UPGRADE_FULL_LEVEL)->RaiseEvent();
  };
  ASSERT_NE(LoadMap(0), nullptr);
  raiseFull();
  EXPECT_FALSE(Find<RateUsUI>()->IsShow()) << "asked on the first map";

  // The save data is kept here, unlike in the table tests, so the theme choice from SetUp still
  // holds and the first map's unanswered event carries over.
  platform::Engine::Reset();
  InstallPlayScene();
  // Installed after the reset and before the button is tapped. It records the address and returns
  // true to report success, so no browser opens.
  platform::UrlOpener::Install([&](const std::string& url, std::string*) {
    opened.push_back(url);
    return true;
  });
  ASSERT_NE(LoadMap(2), nullptr);
  RateUsUI* prompt = Find<RateUsUI>();
  raiseFull();
  ASSERT_TRUE(prompt->IsShow());
  EXPECT_EQ(prompt->rate, 5) << "the default rating";
  StepSeconds(1.5);  // dropped in

  // The buttons count from zero, so at(2) is the third star and gives a rating of 3.
  Tap(prompt->btnStars.at(2));
  EXPECT_EQ(prompt->rate, 3);
  for (size_t j = 0; j < prompt->starImages.size(); ++j) {
    const bool lit = prompt->starImages[j]->icon->sprite == platform::Graphics::GetSprite("star");
    // The stars light up to and including the tapped one: indices 0, 1 and 2 are lit and the later
    // ones are not.
    EXPECT_EQ(lit, j <= 2) << "star " << j + 1;
  }
  Tap(prompt->rateUsBtn);
  EXPECT_FALSE(prompt->IsShow());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://snackbar-tycoon.example.com/rate"}));

  // The same event again on the same map: the stored flag, not the closed window, is what keeps
  // the prompt away.
  raiseFull();
  EXPECT_FALSE(prompt->IsShow()) << "asked twice";
  EXPECT_TRUE(Data().LogData().rateUsAsked);
}

TEST_F(TelemetryTest, ComingBackToTheGameClosesAnOpenRatingPrompt) {
  ASSERT_NE(LoadMap(2), nullptr);
  GameManager::Instance().GetEvent<VoidEventChannel>(E::MAP_UPGRADE_FULL_LEVEL)->RaiseEvent();
  RateUsUI* prompt = Find<RateUsUI>();
  ASSERT_TRUE(prompt->IsShow());
  platform::Application::Pause(true);
  // Going to the background alone leaves the prompt open; the return is what closes it. No frame
  // is stepped in between, so it must close within the Pause(false) call itself.
  EXPECT_TRUE(prompt->IsShow());
  platform::Application::Pause(false);
  EXPECT_FALSE(prompt->IsShow());
}

}  // namespace
