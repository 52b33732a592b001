// The map pass in the play scene on the shipped maps: the HUD's Pass button from the second
// map on, with its dot while a reached map holds a reward; a tap opens the overview, a group's
// pass claims its tracks with real taps, and the dot goes once everything is claimed. The
// business-growth window's pass button leads to the same overview.

#include <gtest/gtest.h>

#include "core/channel_assets.h"
#include "data/level_data.h"
#include "hud/map_pass_entry.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "progression/arena_pass_element.h"
#include "progression/arena_pass_ui.h"
#include "progression/business_growth_ui.h"
#include "progression/map_pass_element.h"
#include "progression/map_pass_ui.h"
#include "progression/pass_reward_ui.h"
#include "scenes/third_map_fixture.h"
#include "ui/button_animation_base.h"

namespace {

class MapPassSceneTest : public scene_testing::ThirdMapTest {
 protected:
  static platform::Scene& Scene() { return platform::Engine::Instance().activeScene(); }
  static MapPassEntry* Entry() { return Scene().FindObjectOfType<MapPassEntry>(true); }
  static ArenaPassUI* Arena() { return Scene().FindObjectOfType<ArenaPassUI>(true); }
};

TEST_F(MapPassSceneTest, ThePassButtonOpensThePassWhoseClaimsClearItsDot) {
  Data().GetLevelData(0).isBuildDone = true;
  Data().GetLevelData(1).isBuildDone = true;
  ASSERT_NE(LoadUntilStarted(), nullptr);
  StepSeconds(1.1);
  MapPassEntry* entry = Entry();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(Shown(entry->button->gameObject()));
  EXPECT_TRUE(Shown(entry->dot)) << "three maps reached, nothing claimed";

  const float before = Data().diamond;
  Tap(entry->button);
  ArenaPassUI* arena = Arena();
  ASSERT_TRUE(arena->IsShow());
  StepSeconds(1);
  Tap(arena->arenaPassElements.at(0)->btn);
  MapPassUI* pass = arena->mapPassUI;
  ASSERT_TRUE(pass->IsShow());
  StepSeconds(1);
  int expected = 0;
  for (PassTrack track : {PassTrack::NORMAL, PassTrack::GOLD}) {
    expected += arena->arenaPassElements[0]->Info().NotReceived(track);
    Tap(pass->passElements.at(2)->TrackOf(track).claimBtn);
    ASSERT_TRUE(pass->passRewardUI->IsShow());
    StepSeconds(1);
    Tap(pass->passRewardUI->close);
    StepSeconds(0.5);
  }
  EXPECT_GT(expected, 0) << "the shipped maps pay something";
  EXPECT_FLOAT_EQ(Data().diamond - before, static_cast<float>(expected));
  StepSeconds(1.1);
  EXPECT_FALSE(Shown(entry->dot)) << "nothing left to claim";
}

TEST_F(MapPassSceneTest, TheFirstMapHasNoPassButton) {
  Data().mapCurrentId = 0;
  Data().GetLevelData(0).tutorialStage = 99;
  ASSERT_NE(LoadUntilStarted(), nullptr);
  StepSeconds(1.1);
  ASSERT_NE(Entry(), nullptr);
  EXPECT_FALSE(Shown(Entry()->button->gameObject())) << "gems are not shown on the first map";
}

TEST_F(MapPassSceneTest, TheBusinessGrowthPassButtonOpensTheOverview) {
  ASSERT_NE(LoadUntilStarted(), nullptr);
  auto* growth = Scene().FindObjectOfType<BusinessGrowthUI>(true);
  ASSERT_NE(growth, nullptr);
  ASSERT_TRUE(growth->openMapPass);
  growth->businessGrowthPopup->Show();
  growth->showBattlePass->CallButtonEvent();
  EXPECT_FALSE(growth->businessGrowthPopup->IsShow());
  EXPECT_TRUE(Arena()->IsShow());
}

}  // namespace
