// The upgrade list window drawn offscreen: it covers the map with its rows and the piggy bank.
// SNACKBAR_SCREENSHOT_DIR set: the frame is also written there as upgrade_popup.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/graphics.h"
#include "platform/localization.h"
#include "platform/pixel_image.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "progression/upgrade_popup.h"
#include "progression/upgrade_templates.h"
#include "upgrade_fixture.h"

namespace {

using upgrade_test::Gold;
using upgrade_test::UpgradeTest;

TEST_F(UpgradeTest, TheUpgradeWindowDrawsItsRowsAndPiggyBank) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(540, 960, &error)) << error;
  platform::Localization::Instance().SetFolder(
      (std::filesystem::path(SNACKBAR_TEST_ASSETS) / "localization").string());
  platform::Localization::Instance().SetSystemLanguage("en");
  platform::Localization::Instance().InitializeNow();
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
  if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
    EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/upgrade_popup.png", &error))
        << error;
  }
  // The cream window covers most of the screen; the map behind it is darkened.
  int light = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const platform::Color32 c = frame.Get(x, y);
      light += c.r > 220 && c.g > 200 && c.b > 170 ? 1 : 0;
    }
  }
  EXPECT_GT(light, frame.width * frame.height / 3);
  EXPECT_LT(frame.Get(8, 480).r, 100) << "the darkened background at the edge";
  EXPECT_EQ(popup->rows.size(), 6u);
}

}  // namespace
