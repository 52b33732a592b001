// The upgrade list window drawn offscreen: it covers the map with its rows and the piggy bank.
// SNACKBAR_SCREENSHOT_DIR set: the frame is also written there as upgrade_popup.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/list_event_channel.h"
#include "platform/graphics.h"
#include "platform/localization.h"
#include "platform/pixel_image.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "progression/boast_cast_ui.h"
#include "progression/upgrade_immediately.h"
#include "progression/upgrade_popup.h"
#include "progression/upgrade_templates.h"
#include "support/localization_setup.h"
#include "upgrade_fixture.h"

namespace {

using upgrade_test::Gold;
using upgrade_test::UpgradeTest;

void SaveIfAsked(const platform::PixelImage& frame, const std::string& name) {
  if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
    std::string error;
    EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/" + name, &error)) << error;
  }
}

// Light pixels in a band of rows: where a panel is drawn.
int LightPixels(const platform::PixelImage& frame, int fromY, int toY) {
  int light = 0;
  for (int y = fromY; y < toY; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const platform::Color32 c = frame.Get(x, y);
      light += c.r > 220 && c.g > 200 && c.b > 170 ? 1 : 0;
    }
  }
  return light;
}

TEST_F(UpgradeTest, TheUpgradeWindowDrawsItsRowsAndPiggyBank) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(540, 960, &error)) << error;
  testing_support::SetUpLocalization();
  RegisterUpgradeTemplates();
  BindCatalogue(6, 2);
  Level().gold = Gold(250);
  Level().upgradeUnlocks = {1};
  Data().piggyBankData.diamondReward = 420;
  platform::GameObject* canvas = platform::ui::ScreenCanvas("Canvas");
  auto* popup = platform::Instantiate(kUpgradePopupTemplate, canvas)->GetComponent<UpgradePopup>();
  StartGame();
  popup->Show();
  StepSeconds(1.2);

  platform::PixelImage frame;
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  SaveIfAsked(frame, "upgrade_popup.png");
  // The cream window covers most of the screen; the map behind it is darkened.
  EXPECT_GT(LightPixels(frame, 0, frame.height), frame.width * frame.height / 3);
  EXPECT_LT(frame.Get(8, 480).r, 100) << "the darkened background at the edge";
  EXPECT_EQ(popup->rows.size(), 6u);
}

TEST_F(UpgradeTest, TheGemPromptAndTheBannerDrawOverTheList) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(540, 960, &error)) << error;
  testing_support::SetUpLocalization();
  RegisterUpgradeTemplates();
  BindCatalogue(6, 2);
  platform::GameObject* canvas = platform::ui::ScreenCanvas("Canvas");
  auto* popup = platform::Instantiate(kUpgradePopupTemplate, canvas)->GetComponent<UpgradePopup>();
  auto* prompt = platform::Instantiate(kUpgradeImmediatelyTemplate, canvas)
                     ->GetComponent<UpgradeImmediately>();
  auto* banner = platform::Instantiate(kBoastCastTemplate, canvas)->GetComponent<BoastCastUI>();
  StartGame();
  Raise(EventNameType::MACHINE_STAR_UP);
  popup->Show();
  StepSeconds(1.2);
  ASSERT_TRUE(prompt->IsShow());
  GameManager::Instance()
      .GetEvent<BoastCastMessageEventChannel>(EventNameType::BOAST_CAST)
      ->RaiseEvent(CompleteStageBoastCastMessage(BoastCastType::COMPLETE_STAGE, {"UI", "shop"}));
  StepSeconds(0.6);
  ASSERT_TRUE(banner->IsShow());

  platform::PixelImage frame;
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  SaveIfAsked(frame, "upgrade_prompt.png");
  // The dark banner near the top, the cream prompt near the bottom (rows from the top).
  EXPECT_LT(frame.Get(60, 120).r, 100) << "banner";
  EXPECT_GT(LightPixels(frame, 960 - 280, 960 - 140), 540 * 60) << "prompt";
}

}  // namespace
