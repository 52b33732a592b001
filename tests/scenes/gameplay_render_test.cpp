// The play scene drawn offscreen on the first shipped map: the HUD's counters and buttons
// over the loaded floor, and the loading screen gone.
// SNACKBAR_SCREENSHOT_DIR set: the frame is also written there as gameplay.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/game_manager.h"
#include "core/list_event_channel.h"
#include "data/save_store_fixture.h"
#include "grid/grid.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/pixel_image.h"
#include "platform/rect_transform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "progression/insufficient_gems_ui.h"
#include "progression/rate_us_ui.h"
#include "progression/shop_ui.h"
#include "progression/upgrade_merchandise_element.h"
#include "progression/upgrade_merchandise_popup.h"
#include "scenes/frame_share.h"
#include "scenes/gameplay_scene.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/sound_manager.h"

namespace {

using platform::Color32;
using platform::PixelImage;

using scene_testing::Share;

class GamePlayRenderTest : public scene_testing::PlaySceneTest {
 protected:
  GamePlayRenderTest() : PlaySceneTest(Content::Shipped) {}
};

TEST_F(GamePlayRenderTest, TheHudDrawsOverTheLoadedMap) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(540, 960, &error)) << error;
  // Past the first map's tutorial: the map upgrades are on the HUD.
  Data().MapGroupThemeData().isSelectTheme = true;
  Data().GetLevelData(0).tutorialStage = 8;
  MapLoadManager* driver = LoadUntilStarted(1200);
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(driver->isGameStart);
  StepSeconds(1);

  PixelImage frame;
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
    EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/gameplay.png", &error)) << error;
  }
  EXPECT_FALSE(driver->loading->activeSelf());
  MainUI* hud = MainUI::Instance();
  ASSERT_NE(hud, nullptr);
  const platform::GameObject* coin =
      hud->goldText->gameObject()->parent()->transform().GetChild(0)->gameObject();
  // The coin's star and rim take part of its square; the dark counter behind has none.
  EXPECT_GT(Share(frame, coin, [](Color32 c) { return c.r > 200 && c.g > 140 && c.b < 120; }),
            0.25f)
      << "the gold coin of the counter";
  EXPECT_GT(Share(frame, hud->openUpgradeBtn->gameObject(),
                  [](Color32 c) { return c.g > c.r + 20 && c.g > c.b + 20; }),
            0.4f)
      << "the green map-upgrade button";
  // The floor's light tiles fill the middle of the screen.
  int light = 0;
  for (int y = 400; y < 560; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Color32 c = frame.Get(x, y);
      light += c.r > 200 && c.g > 180 && c.b > 140 ? 1 : 0;
    }
  }
  EXPECT_GT(light, frame.width * 160 / 2);
}

// The shop and the short-of-gems window come above the HUD: opened, the Shop button that opened
// the shop is under the window's darkened background. Frames: shop_in_game.png and
// insufficient_gems_in_game.png (over the Perks window).
TEST_F(GamePlayRenderTest, TheShopAndTheShortOfGemsWindowDrawOverTheHud) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(540, 960, &error)) << error;
  Data().MapGroupThemeData().isSelectTheme = true;
  Data().mapCurrentId = 3;
  Data().GetLevelData(3).tutorialStage = 100;
  Data().GetLevelData(3).isFirstStart = false;
  ASSERT_NE(LoadUntilStarted(1200), nullptr);
  StepSeconds(1.5);
  MainUI* hud = MainUI::Instance();
  ASSERT_NE(hud, nullptr);
  const platform::GameObject* shopButton = hud->openShopBtn->gameObject();
  auto orange = [](Color32 c) { return c.r > 200 && c.g > 120 && c.g < 200 && c.b < 110; };
  auto save = [&](const PixelImage& frame, const char* file) {
    if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
      EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/" + file, &error)) << error;
    }
  };
  PixelImage frame;
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  EXPECT_GT(Share(frame, shopButton, orange), 0.15f) << "the orange Shop button";

  Tap(shopButton);
  StepSeconds(1.2);
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  save(frame, "shop_in_game.png");
  EXPECT_LT(Share(frame, shopButton, orange), 0.05f) << "the shop is drawn over the HUD";

  platform::Scene& scene = platform::Engine::Instance().activeScene();
  scene.FindObjectsOfType<ShopUI>().front()->Hide();
  Data().diamond = 0;
  Tap(hud->openUpgradeMerchandiseBtn);
  StepSeconds(1.2);
  auto* perks = scene.FindObjectsOfType<UpgradeMerchandisePopup>().front();
  ASSERT_FALSE(perks->upgradeMerchandiseElements.empty());
  Tap(perks->upgradeMerchandiseElements[0]->upgradeBtn);  // short of gems
  StepSeconds(1.2);
  ASSERT_TRUE(scene.FindObjectsOfType<InsufficientGemsUI>().front()->IsShow());
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  save(frame, "insufficient_gems_in_game.png");
}

TEST_F(GamePlayRenderTest, TheRatingPromptDrawsOverTheThirdMap) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(540, 960, &error)) << error;
  Data().MapGroupThemeData().isSelectTheme = true;
  Data().mapCurrentId = 2;
  Data().GetLevelData(2).isFirstStart = false;
  MapLoadManager* driver = LoadUntilStarted(1200);
  ASSERT_NE(driver, nullptr);
  // What the last level-up of the map's lines raises.
  GameManager::Instance()
      .GetEvent<VoidEventChannel>(EventNameType::MAP_UPGRADE_FULL_LEVEL)
      ->RaiseEvent();
  StepSeconds(1.5);
  auto* prompt = platform::Engine::Instance().activeScene().FindObjectOfType<RateUsUI>();
  ASSERT_TRUE(prompt && prompt->IsShow());

  PixelImage frame;
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
    EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/rate_us_play.png", &error))
        << error;
  }
  auto yellow = [](Color32 c) { return c.r > 200 && c.g > 150 && c.b < 120; };
  for (const RateStarButton* star : prompt->btnStars) {
    EXPECT_GT(Share(frame, star->gameObject(), yellow), 0.2f) << star->gameObject()->name();
  }
  EXPECT_GT(Share(frame, prompt->rateUsBtn->gameObject(),
                  [](Color32 c) { return c.g > c.r + 20 && c.g > c.b + 20; }),
            0.4f)
      << "the green confirm button";
}

}  // namespace
