// The development panel on the play scene: hidden unless switched on; its toggle shows and hides
// it; each button does its one thing to the save, and Go and the reset load the scene again on
// the chosen map.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/save_store_fixture.h"
#include "maps/editor_game_play.h"
#include "maps/map_load_manager.h"
#include "maps/map_stats.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "scenes/dev_panel_scene.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"
#include "values/time_utils.h"

namespace {

using platform::GameObject;

// A null object counts as not shown, and an active object under an inactive parent does too, since
// the whole chain of parents must be active.
bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}

// Looks the panel up afresh in the active scene at each call. Go and the reset replace the scene,
// so a panel pointer taken before them must not be used afterwards; call this again instead.
EditorGamePlay* FindPanel() {
  return platform::Engine::Instance().activeScene().FindObjectOfType<EditorGamePlay>(true);
}

class DevPanelTest : public scene_testing::PlaySceneTest {
 protected:
  // The base set-up comes first, then the save is edited while no scene is loaded, so the first
  // load already reads these values.
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    for (int id : {0, 1, 2}) {
      LevelData& level = Data().GetLevelData(id);
      level.tutorialStage = 99;    // nothing holds the taps
      level.isFirstStart = false;  // no new-map intro over the HUD
    }
  }
  // The switch is turned off even after a failed test; left on, it would carry over into the next
  // one, and the test that expects no panel would find it.
  void TearDown() override {
    SetDevPanel(false);
    PlaySceneTest::TearDown();
  }

  // The scene with the panel, opened.
  EditorGamePlay* LoadWithPanelOpen() {
    // The switch has to be on before the load: a scene loaded without it has neither the panel nor
    // its canvas.
    SetDevPanel(true);
    LoadUntilStarted();
    StepFrames(5);
    EditorGamePlay* panel = FindPanel();
    if (!panel) return nullptr;
    // The button is a toggle and the panel starts hidden, so exactly one tap leaves it open.
    // Callers must not tap it again before using the other buttons.
    Tap(panel->editorModeBtn);
    return panel;
  }
};

TEST_F(DevPanelTest, WithoutTheSwitchThereIsNoPanel) {
  LoadUntilStarted();
  StepFrames(5);
  EXPECT_EQ(FindPanel(), nullptr);
  EXPECT_EQ(platform::Engine::Instance().activeScene().Find("DevCanvas"), nullptr);
}

TEST_F(DevPanelTest, TheToggleShowsAndHidesThePanel) {
  SetDevPanel(true);
  LoadUntilStarted();
  StepFrames(5);
  EditorGamePlay* panel = FindPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->editorModeBtn->gameObject()));
  EXPECT_FALSE(Shown(panel->mainPanel)) << "the panel starts hidden behind its toggle";
  Tap(panel->editorModeBtn);
  EXPECT_TRUE(Shown(panel->mainPanel));
  EXPECT_EQ(panel->levelInput->text, "0") << "the level choice starts at the current map";
  Tap(panel->editorModeBtn);
  EXPECT_FALSE(Shown(panel->mainPanel));
}

TEST_F(DevPanelTest, EachGiftButtonChangesItsOwnPartOfTheSave) {
  // One row per button: `before` brings the save to a known state, the button is tapped, and
  // `check` compares the save with a copy taken between the two.
  struct Case {
    const char* name;
    // A pointer to member, because the table is built before the scene is loaded and no panel
    // exists yet; `panel->*c.button` resolves it at the tap.
    ButtonAnimationBase* EditorGamePlay::*button;
    std::function<void(LocalDataCustom&)> before;
    std::function<void(const LocalDataCustom& was, LocalDataCustom& is)> check;
    // Left out, it means that the loop also requires the gem balance to stay as it was.
    bool paysGems = false;
  };
  const Case cases[] = {
      {"gold", &EditorGamePlay::buffCoin,
       [](LocalDataCustom& d) { d.GetLevelData(0).gold = Number().SetupData(5); },
       [](const LocalDataCustom&, LocalDataCustom& d) {
         const Number& gold = d.GetLevelData(0).gold;
         // Fatal, because the next line reads index 10. It leaves only this lambda, so the
         // remaining cases still run.
         ASSERT_EQ(gold.listData.size(), 11u);
         EXPECT_EQ(gold.listData[10], 100);
         EXPECT_EQ(gold.listData[0], 5) << "added to the balance, not set";
       }},
      {"gems", &EditorGamePlay::buffDiamond, nullptr,
       [](const LocalDataCustom& was, LocalDataCustom& d) {
         // Relative to the copy: the 7 gems set before the load become 107.
         EXPECT_FLOAT_EQ(d.diamond, was.diamond + 100);
       },
       true},
      {"piggy bank gems", &EditorGamePlay::piggyBuff,
       [](LocalDataCustom& d) { d.piggyBankData.diamondReward = 250; },
       [](const LocalDataCustom&, LocalDataCustom& d) {
         EXPECT_EQ(d.piggyBankData.diamondReward, 350);
       }},
      {"piggy bank emptied", &EditorGamePlay::piggyReset,
       [](LocalDataCustom& d) { d.piggyBankData.diamondReward = 250; },
       [](const LocalDataCustom&, LocalDataCustom& d) {
         EXPECT_EQ(d.piggyBankData.diamondReward, 0);
       }},
      {"away time", &EditorGamePlay::buffOffline,
       [](LocalDataCustom& d) { d.offlineData.minOffline = 3; },
       [](const LocalDataCustom&, LocalDataCustom& d) {
         // Adding would have given 182 from the starting 3.
         EXPECT_FLOAT_EQ(d.offlineData.minOffline, 179) << "set, not added";
       }},
      {"daily day opened", &EditorGamePlay::attDaily,
       [](LocalDataCustom& d) {
         // Examined today with day 1 collected: only the button opens another day.
         d.dailyRewardData.Reset();
         d.dailyRewardData.currentDay = TimeUtils::GetCurrentDayOfYear();
         d.dailyRewardData.dayRewardDatas[0] = {true, true};
       },
       [](const LocalDataCustom&, LocalDataCustom& d) {
         // Indexes count from 0, so the day opened here is the calendar's second and index 2 is
         // its third.
         EXPECT_TRUE(d.dailyRewardData.IsAttendance(1));
         EXPECT_FALSE(d.dailyRewardData.IsRecevie(1));
         EXPECT_FALSE(d.dailyRewardData.IsAttendance(2)) << "one day a press";
         EXPECT_TRUE(d.dailyRewardData.IsRecevie(0)) << "a collected day stays collected";
       }},
      {"daily calendar closed", &EditorGamePlay::resetDaily,
       [](LocalDataCustom& d) {
         // Days 0 and 1 are opened and collected, day 2 is opened only, so the reset has both
         // kinds of day to clear.
         for (int i = 0; i < 3; ++i) d.dailyRewardData.dayRewardDatas[i] = {true, i < 2};
       },
       [](const LocalDataCustom&, LocalDataCustom& d) {
         // The HUD's next check may open day 1 again, as on a new save; nothing else is left.
         for (int i = 0; i < DailyRewardData::kDayCount; ++i) {
           SCOPED_TRACE(i);
           EXPECT_FALSE(d.dailyRewardData.IsRecevie(i));
           if (i > 0) EXPECT_FALSE(d.dailyRewardData.IsAttendance(i));
         }
       }},
  };
  Data().diamond = 7;
  EditorGamePlay* panel = LoadWithPanelOpen();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Shown(panel->mainPanel));
  // The cases share one save and one open panel and run in table order, so what one leaves behind
  // is there for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty function, as in the gems row, would throw if called.
    if (c.before) c.before(Data());
    // A full copy, taken after `before`, so that the differences seen by `check` come from the tap
    // and not from the preparation.
    const LocalDataCustom was = Data();
    Tap(panel->*c.button);
    c.check(was, Data());
    if (!c.paysGems) {
      EXPECT_FLOAT_EQ(Data().diamond, was.diamond);
    }
    EXPECT_EQ(Data().mapCurrentId, 0) << "a gift never changes the map";
    EXPECT_TRUE(Shown(panel->mainPanel)) << "the panel stays open for the next";
  }
  // The autosave writes them all: each gift marked the save as changed.
  StepSeconds(6);
  const LocalDataCustom disk = OnDisk();
  EXPECT_EQ(disk.levelDatas.front().gold.listData, Data().GetLevelData(0).gold.listData);
  EXPECT_FLOAT_EQ(disk.diamond, Data().diamond);
  // The emptying case comes after the one that reached 350, so the last value written is 0.
  EXPECT_EQ(disk.piggyBankData.diamondReward, 0);
  EXPECT_FLOAT_EQ(disk.offlineData.minOffline, 179);
  EXPECT_EQ(disk.dailyRewardData.dayRewardDatas, Data().dailyRewardData.dayRewardDatas);
}

TEST_F(DevPanelTest, GoLoadsTheSceneOnTheChosenMapAndTheStepperStaysInTheCatalogue) {
  EditorGamePlay* panel = LoadWithPanelOpen();
  ASSERT_NE(panel, nullptr);
  // The choice moves 0, 0, 1, 2, 1 over these taps; nothing is loaded until Go.
  Tap(panel->levelDownBtn);
  EXPECT_EQ(panel->LevelId(), 0) << "no map before the first";
  Tap(panel->levelUpBtn);
  Tap(panel->levelUpBtn);
  EXPECT_EQ(panel->levelInput->text, "2");
  Tap(panel->levelDownBtn);
  EXPECT_EQ(panel->LevelId(), 1);
  Tap(panel->goMapBtn);
  // Go replaces the scene, so the driver is fetched again once the new one has started, and
  // `panel` is not used from here on.
  MapLoadManager* driver = StepUntilStarted();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(Data().mapCurrentId, 1);
  // Compares addresses: the running map works on the save's own record, not on a copy of it.
  EXPECT_EQ(driver->MapStats()->levelData, &Data().GetLevelData(1));
  // The reloaded scene has its own panel, its choice at the new current map.
  ASSERT_NE(FindPanel(), nullptr);
  EXPECT_EQ(FindPanel()->LevelId(), 1);

  // Far past the catalogue's last map the stepper stops on it.
  for (int i = 0; i < 60; ++i) FindPanel()->StepLevel(1);
  const int last = FindPanel()->LevelId();
  // One more step tells a real stop from a catalogue too long for the 60 steps: there the choice
  // would move again.
  FindPanel()->StepLevel(1);
  EXPECT_EQ(FindPanel()->LevelId(), last);
  EXPECT_GT(last, 6) << "the stepper crosses into the next group";
}

TEST_F(DevPanelTest, ResetStartsTheCurrentMapOverAndLeavesTheOthers) {
  // Both balances are set before the load and differ, so a reset that hit the wrong map or both
  // maps would show below.
  Data().GetLevelData(0).gold = Number().SetupData(900);
  Data().GetLevelData(1).gold = Number().SetupData(40);
  EditorGamePlay* panel = LoadWithPanelOpen();
  ASSERT_NE(panel, nullptr);
  Tap(panel->resetMapBtn);
  MapLoadManager* driver = StepUntilStarted();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(Data().mapCurrentId, 0);
  EXPECT_EQ(Data().GetLevelData(0).gold.listData, std::vector<float>{0});
  // The fixture had set this stage to 99, so 0 shows that the whole record was replaced and not
  // just its gold.
  EXPECT_EQ(Data().GetLevelData(0).tutorialStage, 0)
      << "a fresh record, its tutorial from the start";
  EXPECT_EQ(Data().GetLevelData(1).gold.listData, std::vector<float>{40});
}

}  // namespace
