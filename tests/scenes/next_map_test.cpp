// Leaving a finished map in the real play scene on the test catalogue: the expansion marks the
// map built and reloads the scene, which enters the next map (the next group in the next
// theme of the saved order after a seventh map) behind the new-map screen, with the old map's
// record and the gems kept; and a map loaded already fully unlocked reports it once the
// start-of-game popups are done.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/channel_assets.h"
#include "grid/grid.h"
#include "hud/main_ui.h"
#include "maps/intro_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "maps/theme_order.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/particle_system.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/business_growth_templates.h"
#include "progression/business_growth_ui.h"
#include "progression/intro_unlock_ui.h"
#include "scenes/gameplay_scene.h"
#include "scenes/next_map_scene.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/popup_smooth_show.h"
#include "ui/sound_manager.h"

namespace {

using E = EventNameType;

class NextMapTest : public scene_testing::PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    UseShippedTexts();
  }
  // The engine's reset drops the texts; the new-map screen's entry names the map it opens.
  static void UseShippedTexts() {
    platform::Localization::Instance().SetFolder(
        (std::filesystem::path(SNACKBAR_TEST_ASSETS) / "localization").string());
    platform::Localization::Instance().SetSystemLanguage("en");
    platform::Localization::Instance().InitializeNow();
  }
  // A new process on the same save: the engine and the play scene with its templates.
  void Restart() {
    platform::Engine::Reset();
    UseShippedTexts();
    InstallPlayScene();
  }

  static BusinessGrowthUI* Window() {
    return platform::Engine::Instance().activeScene().FindObjectOfType<BusinessGrowthUI>();
  }
  // Counts raises from now on, in order, until the scene goes.
  void Record(E type) {
    GameManager::Instance().RegisterEvent(
        type, Listener<>::Bind(this, static_cast<std::uintptr_t>(type),
                               [this, type] { raised_.push_back(type); }));
  }

  std::vector<E> raised_;
};

Number Gold(int amount) {
  Number n;
  n.SetupData(amount);
  return n;
}

}  // namespace

TEST_F(NextMapTest, TheExpansionEntersTheNextMapBehindTheNewMapScreen) {
  struct Case {
    int from;
    int group;
    ThemeType theme;  // of the map entered, by the default saved order
    float countdown;  // seconds before the save moves on
  };
  const Case cases[] = {
      {0, 0, ThemeType::THEME_OUR_TOWN, 0},
      {6, 1, ThemeType::THEME_JAPAN, BusinessGrowthUI::kCountdownSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Restart();
    LocalDataCustom& data = Data();
    data.mapCurrentId = c.from;
    data.diamond = 55;
    LevelData& left = data.GetLevelData(c.from);
    left.gold = Gold(1234);
    left.isFirstStart = false;
    left.tutorialStage = 99;  // its tutorial long done: nothing holds the taps

    MapLoadManager* driver = LoadUntilStarted();
    ASSERT_NE(driver, nullptr);
    StepFrames(10);  // the camera in place
    // Every line at its top level (town_0 has lines; the other test maps have none).
    for (ProductMachineLevel* line : driver->productManager->machineLevels) {
      line->productMachineData->level = 0;
      line->productMachineData->exp = line->productStats->MaxLevel();
    }
    // Marks this scene's driver: the next scene's may well take the same address.
    driver->gameObject()->SetName("Left map");
    auto reloaded = [] {
      MapLoadManager* d = MapLoadManager::Instance();
      return d && d->gameObject()->name() != "Left map";
    };
    // As a player: the trophy at the end of the progress bar, then the button once the
    // window has dropped in.
    Tap(MainUI::Instance()->openBusinessGrowthBtn);
    BusinessGrowthUI* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->businessGrowthPopup->IsShow());
    StepSeconds(1);
    ASSERT_TRUE(window->businessGrowthBtn->Interactable());
    Tap(window->businessGrowthBtn);
    if (c.countdown > 0) {
      StepSeconds(c.countdown - 0.5f);
      EXPECT_EQ(data.mapCurrentId, c.from);
      EXPECT_FALSE(reloaded()) << "the old map stays while counting";
    }
    // The reload happens at the end of the frame that completes the map.
    for (int i = 0; i < 120 && !reloaded(); ++i) StepFrames(1);
    ASSERT_TRUE(reloaded());
    MapLoadManager* next = MapLoadManager::Instance();
    EXPECT_EQ(data.mapCurrentId, c.from + 1);
    ASSERT_NE(next->MapStats(), nullptr);
    EXPECT_EQ(next->MapStats()->levelData->levelId, c.from + 1);
    EXPECT_EQ(next->MapGroupStats()->mapGroupId, c.group);
    EXPECT_EQ(
        next->MapGroupStats()->GetMapGroupTheme(ThemeOrderOf(data.mapGroupThemeData)).themeType,
        c.theme);
    EXPECT_TRUE(next->nextMap->activeSelf());
    EXPECT_FALSE(next->loading->activeSelf());
    // The screen names the map (the test maps' names have no entry, so the key stands in).
    auto* title = next->nextMap->GetComponentInChildren<LocalizeEvent>(true);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), next->MapStats()->minimapStats.mapName + " is now open!");
    EXPECT_FALSE(LogContains("no variable")) << "a text was shown before its variables were set";

    // The old record is kept as completed with its gold; the new map starts from its own.
    LevelData* old = nullptr;
    ASSERT_TRUE(data.TryGetLevelData(c.from, old));
    EXPECT_TRUE(old->isBuildDone);
    EXPECT_EQ(old->gold.DisplayNumber(), Gold(1234).DisplayNumber());
    EXPECT_EQ(next->MapStats()->levelData->gold.Compare(Number()), 0);
    EXPECT_FLOAT_EQ(data.diamond, 55);

    StepUntilStarted();
    EXPECT_FALSE(next->nextMap->activeSelf());
  }
}

TEST_F(NextMapTest, AMapLoadedFullyUnlockedReportsItAfterTheStartOfGamePopups) {
  struct Case {
    const char* what;
    int levelId;
    bool firstStart;
    bool unlocked;  // town_0's lines (map 0); the test's map 1 has none, so it counts as unlocked
    std::vector<E> atOneSecond;
    std::vector<E> atFiveSeconds;
  };
  const std::vector<E> done = {E::GAME_START_SHOW_POPUP_DONE};
  const std::vector<E> doneAndAll = {E::GAME_START_SHOW_POPUP_DONE, E::MAP_UNLOCK_ALL_MACHINE};
  const Case cases[] = {
      {"every line unlocked", 0, false, true, doneAndAll, doneAndAll},
      {"a line still locked", 0, false, false, done, done},
      {"a new map's intro comes first", 1, true, true, {}, doneAndAll},
      {"a map played before", 1, false, true, doneAndAll, doneAndAll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    raised_.clear();
    Data().mapCurrentId = c.levelId;
    LevelData& level = Data().GetLevelData(c.levelId);
    level.isFirstStart = c.firstStart;
    const MapStats& town = *MapManager::Instance().Maps().at("maps/town_0");
    for (const auto& zone : town.zoneBaseStats) {
      const auto* lines = ProductLinesOf(zone.get());
      if (!lines) continue;
      for (const ProductMachineLevelStats& line : *lines) {
        level.GetProductMachineData(line.productStats->ProductType()).level = c.unlocked ? 0 : -1;
      }
    }
    platform::Engine::Instance().scenes().LoadScene(kGamePlaySceneName);
    StepFrames(1);
    Record(E::GAME_START_SHOW_POPUP_DONE);
    Record(E::MAP_UNLOCK_ALL_MACHINE);
    StepUntilStarted();
    auto* intro = platform::Engine::Instance().activeScene().FindObjectOfType<IntroUnlockUI>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->IsShow(), c.firstStart);
    StepSeconds(1);
    EXPECT_EQ(raised_, c.atOneSecond);
    StepSeconds(4);
    EXPECT_EQ(raised_, c.atFiveSeconds);
    EXPECT_FALSE(Data().GetLevelData(c.levelId).isFirstStart) << "the HUD clears it at the start";
  }
}

TEST_F(NextMapTest, TheHudsTrophyOpensTheWindow) {
  Restart();
  Data().mapCurrentId = 1;
  LoadUntilStarted();
  BusinessGrowthUI* window = Window();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(MainUI::Instance(), nullptr);
  StepSeconds(4);  // the new map's intro has gone
  EXPECT_FALSE(window->businessGrowthPopup->IsShow());
  Tap(MainUI::Instance()->openBusinessGrowthBtn);
  EXPECT_TRUE(window->businessGrowthPopup->IsShow());
}

TEST_F(NextMapTest, TheIntroGreetsForThreeSecondsAndLetsTheQueueGoOnAsItCloses) {
  Restart();
  LoadUntilStarted();
  IntroUI* intro = BuildIntroGreeting(platform::ui::ScreenCanvas("GreetingCanvas", 10));
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->IsEligible());
  int hidden = 0;
  intro->OnHide.Add(Listener<>::Bind(this, 1, [&hidden] { ++hidden; }));
  intro->Show();
  EXPECT_TRUE(intro->IsShow());
  EXPECT_FALSE(intro->logoWelcome->activeSelf());
  StepSeconds(0.4);
  EXPECT_TRUE(intro->logoWelcome->activeSelf());
  for (platform::ParticleSystem* particles : intro->particleIntros) {
    EXPECT_TRUE(particles->isPlaying());
  }
  EXPECT_EQ(hidden, 0);
  StepSeconds(2.7);
  // Closing: the queue hears of it at once, the overlay fades and stops taking taps after.
  EXPECT_EQ(hidden, 1);
  StepSeconds(0.8);
  EXPECT_FALSE(intro->IsShow());
  EXPECT_FLOAT_EQ(intro->canvasGroup->alpha, 0);
  EXPECT_EQ(hidden, 1);
}
