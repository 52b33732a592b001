// The ads' screens drawn offscreen: the house ad covers the whole frame with its card, the
// loading overlay puts its box over the darkened game. SNACKBAR_SCREENSHOT_DIR set: each frame
// is also written there (house_ad.png, ads_loading.png, ads_not_ready.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_manager.h"
#include "platform/graphics.h"
#include "platform/localization.h"
#include "platform/pixel_image.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui_builder.h"
#include "services/ads_canvas.h"
#include "services/house_ad_card.h"
#include "services/loading_ui.h"
#include "support/engine_fixture.h"
#include "ui/localize_event.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// Pixels of a rectangle (image rows from the top) that pass `test`.
template <class Test>
int Pixels(const platform::PixelImage& frame, int x0, int y0, int x1, int y1, Test test) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += test(frame.Get(x, y)) ? 1 : 0;
  }
  return n;
}

bool Light(platform::Color32 c) {
  return c.r > 200 && c.g > 180 && c.b > 150;
}

class AdsRenderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    ASSERT_TRUE(platform::sdl::InstallOffscreen(kWidth, kHeight, &error)) << error;
    platform::Localization::Instance().SetFolder(
        (std::filesystem::path(SNACKBAR_TEST_ASSETS) / "localization").string());
    platform::Localization::Instance().SetSystemLanguage("en");
    platform::Localization::Instance().InitializeNow();
    GameManager::Instance();
    // A bright game under the overlays, so the darkening shows.
    platform::GameObject* game = platform::ui::ScreenCanvas("Game");
    platform::GameObject* floor = platform::ui::Object("Floor", game);
    platform::ui::Rect(floor)->Stretch();
    platform::ui::AddImage(floor, "square", platform::Color::white());
    overlays_ = BuildAdsCanvas();
    StepFrames(1);
  }
  platform::PixelImage Frame(const char* file) {
    StepFrames(2);
    platform::PixelImage frame;
    EXPECT_TRUE(platform::Graphics::device()->ReadPixels(frame));
    if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
      std::string error;
      EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/" + file, &error)) << error;
    }
    return frame;
  }
  AdsOverlays overlays_;
};

TEST_F(AdsRenderTest, HouseAdCoversTheGameWithItsCardAndCountdown) {
  overlays_.card->Present({platform::AdKind::Rewarded, "r", 5, [](bool) {}});
  platform::PixelImage frame = Frame("house_ad.png");
  // A band down the card's left side, clear of its art and texts, is the card's cream.
  EXPECT_GT(Pixels(frame, 100, 400, 200, 1600, Light), 100 * 1200 * 9 / 10) << "the card";
  EXPECT_EQ(Pixels(frame, 0, 0, 16, kHeight, Light), 0) << "the game is hidden at the edges";
  EXPECT_EQ(overlays_.card->countdown->text(), "Reward in 5 s");
  EXPECT_FALSE(overlays_.card->headline->text().empty());
}

TEST_F(AdsRenderTest, LoadingOverlayDarkensTheGameUnderItsMessage) {
  struct Case {
    const char* file;
    bool notReady;
    const char* message;
  };
  for (Case c :
       {Case{"ads_loading.png", false, "Loading the video…"},
        Case{"ads_not_ready.png", true, "No video is ready yet. Try again in a moment!"}}) {
    overlays_.loading->Show();
    if (c.notReady) StepSeconds(overlays_.loading->waitSeconds + 0.1, 0.25f);
    ASSERT_EQ(overlays_.loading->IsNotReady(), c.notReady);
    platform::PixelImage frame = Frame(c.file);
    EXPECT_EQ(overlays_.loading->message->text(), c.message);
    // The white game shows through the shade, dimmed: no pure light pixel at the edge.
    EXPECT_EQ(Pixels(frame, 0, 0, 16, kHeight, Light), 0) << c.file;
    EXPECT_GT(Pixels(frame, kWidth / 2 - 100, kHeight / 2 - 60, kWidth / 2 + 100, kHeight / 2 + 60,
                     Light),
              0)
        << "the message box";
  }
}

}  // namespace
