// The world view and the development panel drawn offscreen over the third shipped map, on a
// small phone and on a tall one: the window's rows show their states in their badge colours
// over the HUD, the looks window's cards over the window, and the open panel's buttons are
// drawn over everything.
// SNACKBAR_SCREENSHOT_DIR set: the frames are also written there (world_view_540x960.png,
// map_looks_540x960.png, dev_panel_540x960.png, ...).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/save_store_fixture.h"
#include "maps/build_level_ui.h"
#include "maps/build_skin_ui.h"
#include "maps/editor_game_play.h"
#include "maps/level_build_element.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixel_image.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/dev_panel_scene.h"
#include "scenes/frame_share.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"

namespace {

using platform::Color32;
using platform::PixelImage;

struct ScreenSize {
  int width, height;
};
void PrintTo(const ScreenSize& s, std::ostream* out) {
  *out << s.width << "x" << s.height;
}

// The middle 60 % of a badge or button: its colour, not its rim.
float Share(const PixelImage& frame, const platform::GameObject* object, bool (*test)(Color32)) {
  return scene_testing::Share(frame, object, test, 0.6f);
}

class WorldViewRenderTest : public scene_testing::PlaySceneTest,
                            public ::testing::WithParamInterface<ScreenSize> {
 protected:
  WorldViewRenderTest() : PlaySceneTest(Content::Shipped) {}
  void TearDown() override {
    SetDevPanel(false);
    PlaySceneTest::TearDown();
  }
  void Save(const PixelImage& frame, const std::string& name) {
    if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
      const ScreenSize s = GetParam();
      const std::string file = std::string(dir) + "/" + name + "_" + std::to_string(s.width) + "x" +
                               std::to_string(s.height) + ".png";
      std::string error;
      EXPECT_TRUE(platform::sdl::SavePng(frame, file, &error)) << error;
    }
  }
};

TEST_P(WorldViewRenderTest, TheWindowAndThePanelDrawOverTheHud) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(GetParam().width, GetParam().height, &error))
      << error;
  platform::Screen::SetSize(GetParam().width, GetParam().height);
  Data().MapGroupThemeData().isSelectTheme = true;
  Data().GetLevelData(0).isBuildDone = true;
  Data().GetLevelData(1).isBuildDone = true;
  Data().mapCurrentId = 2;
  Data().GetLevelData(2).tutorialStage = 100;
  Data().GetLevelData(2).isFirstStart = false;
  SetDevPanel(true);
  ASSERT_NE(LoadUntilStarted(1200), nullptr);
  StepSeconds(1);
  platform::Scene& scene = platform::Engine::Instance().activeScene();
  auto* world = scene.FindObjectOfType<BuildLevelUI>(true);
  ASSERT_NE(world, nullptr);
  world->Show();
  StepSeconds(2.5);  // landed, every row in
  PixelImage frame;
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  Save(frame, "world_view");
  ASSERT_GE(world->levelBuildElements.size(), 4u);
  auto orange = [](Color32 c) { return c.r > 200 && c.g > 120 && c.g < 200 && c.b < 110; };
  auto green = [](Color32 c) { return c.g > c.r + 20 && c.g > c.b + 20; };
  const auto badge = [&](size_t i) {
    return world->levelBuildElements[i]->stateBadge->gameObject();
  };
  EXPECT_GT(Share(frame, badge(0), green), 0.3f) << "a built map's green badge";
  EXPECT_GT(Share(frame, badge(2), orange), 0.3f) << "the current map's orange badge";
  EXPECT_LT(Share(frame, badge(3), orange) + Share(frame, badge(3), green), 0.1f)
      << "a locked map's badge is neither";

  // The looks window over it: its cards' light wells, not the list's rows under them.
  auto* looks = scene.FindObjectOfType<BuildSkinUI>(true);
  ASSERT_NE(looks, nullptr);
  looks->Show();
  StepSeconds(1.5);
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  Save(frame, "map_looks");
  auto well = [](Color32 c) { return c.r > 200 && c.g > 180 && c.b > 140; };
  for (const SkinCard& card : looks->levelBuildBtns) {
    SCOPED_TRACE(card.root->name());
    EXPECT_GT(Share(frame, card.root, well), 0.3f);
  }
  looks->Hide();
  StepSeconds(0.5);

  world->Hide();
  auto* panel = scene.FindObjectOfType<EditorGamePlay>(true);
  ASSERT_NE(panel, nullptr);
  Tap(panel->editorModeBtn);
  StepSeconds(0.5);
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  Save(frame, "dev_panel");
  EXPECT_GT(Share(frame, panel->goMapBtn->gameObject(), green), 0.3f) << "the green Go button";
}

INSTANTIATE_TEST_SUITE_P(Phones, WorldViewRenderTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2400}));

}  // namespace
