#pragma once
// The play scene on the third shipped map (index 2, where gems start to buy things), its
// tutorial done and its new-map intro seen, so nothing holds the taps or covers the HUD.

#include "data/level_data.h"
#include "platform/game_object.h"
#include "scenes/play_scene_fixture.h"

namespace scene_testing {

class ThirdMapTest : public PlaySceneTest {
 protected:
  ThirdMapTest() : PlaySceneTest(Content::Shipped) {}
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().mapCurrentId = 2;
    LevelData& level = Data().GetLevelData(2);
    level.tutorialStage = 99;
    level.isFirstStart = false;
  }
  static bool Shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
};

}  // namespace scene_testing
