// A late map drawn offscreen at a phone's, a tall phone's, a tablet's and a landscape window's
// size, with the pop-up of the line nearest each edge of the screen open: the panel is drawn in
// front of the other lines, so taking them away changes none of its pixels. The first map's
// line shows its star row in the open look and, full, in the max look.
// SNACKBAR_SCREENSHOT_DIR set: each frame is also written there (line_popup_540x960_left.png,
// ...).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/product_machine_data.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/product_stats.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/letterbox.h"
#include "platform/pixel_image.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "production/product_machine_level.h"
#include "production/star_group.h"
#include "progression/tutorial_guide.h"
#include "scenes/gameplay_scene.h"
#include "scenes/play_scene_fixture.h"
#include "ui/bar_image_animation.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

namespace {

using platform::GameObject;
using platform::Vector3;

class LinePopupRenderTest : public scene_testing::PlaySceneTest {
 protected:
  LinePopupRenderTest() : PlaySceneTest(Content::Shipped) {}

  // Draws offscreen in a window of width × height and loads map `mapId` past its tutorial, the
  // HUD's bouncing marketing arrow hidden (it would change pixels from one frame to the next
  // whatever the panels do); `viewport` is where the frame lies in the window.
  void StartOffscreen(int width, int height, int mapId, platform::RectInt& viewport) {
    std::string error;
    platform::Graphics::Reset();
    ASSERT_TRUE(platform::sdl::InstallOffscreen(width, height, &error)) << error;
    viewport = platform::LetterboxViewport(width, height);
    platform::Screen::SetSize(viewport.width, viewport.height);
    platform::Graphics::SetViewport(viewport);
    RegisterGamePlayScene();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().mapCurrentId = mapId;
    Data().GetLevelData(mapId).tutorialStage = 100;
    Data().GetLevelData(mapId).isFirstStart = false;
    ASSERT_NE(LoadUntilStarted(1200), nullptr);
    MainUI::Instance()->marketingBtn->SetActive(false);
  }
};

// The share of the panel's pixels (its outer tenth left out: the rounded corners show what
// is behind) that differ between two frames.
float ChangedShare(const platform::PixelImage& before, const platform::PixelImage& after,
                   const platform::RectInt& viewport, const GameObject* panel) {
  Vector3 corners[4];
  panel->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
  const Vector3 a = platform::Camera::main()->WorldToScreenPoint(corners[0]);
  const Vector3 b = platform::Camera::main()->WorldToScreenPoint(corners[2]);
  const int h = platform::Screen::height();
  int changed = 0, all = 0;
  const float dx = (b.x - a.x) * 0.1f, dy = (b.y - a.y) * 0.1f;
  for (int y = static_cast<int>(a.y + dy); y < b.y - dy; ++y) {
    for (int x = static_cast<int>(a.x + dx); x < b.x - dx; ++x) {
      const int px = viewport.x + x, py = viewport.y + (h - 1 - y);
      if (px < 0 || py < 0 || px >= before.width || py >= before.height) continue;
      ++all;
      const platform::Color32 c = before.Get(px, py), d = after.Get(px, py);
      changed += c.r != d.r || c.g != d.g || c.b != d.b ? 1 : 0;
    }
  }
  return all ? static_cast<float>(changed) / static_cast<float>(all) : 1.f;
}

TEST_F(LinePopupRenderTest, TheLineNearestEachEdgeShowsItsWholePopup) {
  struct Window {
    int width, height;
  };
  // Drawing offscreen is slow: the phone and the landscape window always, the tall phone and
  // the tablet too when the frames are kept (the on-screen rule holds at every size in
  // PopupBehaviourTest).
  const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR");
  std::vector<Window> windows{{540, 960}, {1920, 1080}};
  if (dir) windows.insert(windows.end(), {{1080, 2400}, {1536, 2048}});
  for (Window w : windows) {
    const std::string size = std::to_string(w.width) + "x" + std::to_string(w.height);
    SCOPED_TRACE(size);
    std::string error;
    platform::RectInt viewport;
    ASSERT_NO_FATAL_FAILURE(StartOffscreen(w.width, w.height, 6, viewport));
    // The arrow and the typing guide of the new map's free-lock hint move from frame to frame too.
    TutorialGuide::Instance()->Hide();
    StepSeconds(1);

    // The line whose button stands nearest each edge of the screen.
    auto lines =
        platform::Engine::Instance().activeScene().FindObjectsOfType<ProductMachineLevel>();
    ASSERT_FALSE(lines.empty());
    auto screenOf = [](ProductMachineLevel* line) {
      return platform::Camera::main()->WorldToScreenPoint(
          line->OpenNewContentButton()->transform()->position());
    };
    struct Edge {
      const char* name;
      float (*key)(Vector3);
    };
    const Edge edges[] = {{"left", [](Vector3 p) { return -p.x; }},
                          {"right", [](Vector3 p) { return p.x; }},
                          {"top", [](Vector3 p) { return p.y; }},
                          {"bottom", [](Vector3 p) { return -p.y; }}};
    for (const Edge& edge : edges) {
      ProductMachineLevel* pick = lines.front();
      for (ProductMachineLevel* line : lines) {
        if (edge.key(screenOf(line)) > edge.key(screenOf(pick))) pick = line;
      }
      const bool locked = pick->OpenNewContentButton()->gameObject()->activeInHierarchy();
      if (locked) {
        pick->ShowNewUpgrade();
      } else {
        pick->ShowUpgrade();
      }
      GameObject* panel = locked ? pick->ContentBuyMachine() : pick->Content();
      StepFrames(2);
      ASSERT_TRUE(panel->activeInHierarchy()) << edge.name;
      platform::PixelImage frame;
      ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
      if (dir) {
        EXPECT_TRUE(platform::sdl::SavePng(
            frame, std::string(dir) + "/line_popup_" + size + "_" + edge.name + ".png", &error))
            << error;
      }
      for (ProductMachineLevel* line : lines) {
        if (line != pick) line->gameObject()->SetActive(false);
      }
      StepFrames(1);
      platform::PixelImage alone;
      ASSERT_TRUE(platform::Graphics::device()->ReadPixels(alone));
      EXPECT_LT(ChangedShare(frame, alone, viewport, panel), 0.01f) << edge.name;
      for (ProductMachineLevel* line : lines) line->gameObject()->SetActive(true);
      panel->SetActive(false);
      StepFrames(1);
    }
  }
}

// A line's star row drawn: earned stars in the gold of the open look, and every star of a full
// line in the deeper max look.
TEST_F(LinePopupRenderTest, AFullLinesStarsTurnFromTheOpenGoldToTheDeeperMaxLook) {
  platform::RectInt viewport;
  ASSERT_NO_FATAL_FAILURE(StartOffscreen(540, 960, 0, viewport));
  StepSeconds(1);
  auto firstLine = [] {
    auto lines =
        platform::Engine::Instance().activeScene().FindObjectsOfType<ProductMachineLevel>();
    return lines.empty() ? nullptr : lines.front();
  };
  ProductMachineLevel* line = firstLine();
  ASSERT_NE(line, nullptr);
  const int maxStar = line->productStats->productMaxStar;
  ASSERT_GE(maxStar, 2);
  // The line bought, its machines unpacked, one star short of full; the scene loaded again.
  line->productMachineData->level = maxStar - 1;
  for (int l = 0; l < maxStar; ++l) {
    if (!line->productMachineData->IsUnbox(l)) line->productMachineData->AddUnbox(l);
  }
  ASSERT_NE(LoadUntilStarted(1200), nullptr);
  MainUI::Instance()->marketingBtn->SetActive(false);
  StepSeconds(1);
  line = firstLine();
  ASSERT_NE(line, nullptr);
  const StarAnimation* first = line->starGroups.front().starAnimations.front();
  // The colour at the middle of the first star's place.
  auto starColour = [&](const platform::PixelImage& frame) {
    const Vector3 p = platform::Camera::main()->WorldToScreenPoint(first->transform()->position());
    const int x = viewport.x + static_cast<int>(p.x);
    const int y = viewport.y + (platform::Screen::height() - 1 - static_cast<int>(p.y));
    return frame.Get(x, y);
  };
  const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR");
  struct Case {
    int level;
    const char* file;
    bool (*looks)(platform::Color32);
  };
  const Case cases[] = {
      {maxStar - 1, "star_row_open.png",
       [](platform::Color32 c) { return c.r > 200 && c.g > 170 && c.b < 120; }},
      {maxStar, "star_row_max.png",
       [](platform::Color32 c) { return c.r > 200 && c.g > 90 && c.g < 165 && c.b < 90; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    line->productMachineData->level = c.level;
    line->LevelUpUpdateStar();
    if (!line->Content()->activeInHierarchy()) Tap(line->openContentButton);
    StepSeconds(1);  // the new star has popped in
    ASSERT_TRUE(line->Content()->activeInHierarchy())
        << "level " << line->productMachineData->level << ", locked "
        << line->OpenNewContentButton()->gameObject()->activeInHierarchy();
    platform::PixelImage frame;
    ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
    if (dir) {
      std::string error;
      EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/" + c.file, &error));
    }
    const platform::Color32 colour = starColour(frame);
    EXPECT_TRUE(c.looks(colour)) << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
  }
}

// The panel's rows keep apart: the next level's gain is read between the revenue row and the
// progress bar, its letters touching neither. Each element's ink is what drawing it changes.
TEST_F(LinePopupRenderTest, TheNextLevelsGainSitsClearOfTheRevenueAndTheBar) {
  platform::RectInt viewport;
  ASSERT_NO_FATAL_FAILURE(StartOffscreen(540, 960, 0, viewport));
  StepSeconds(1);
  auto lines = platform::Engine::Instance().activeScene().FindObjectsOfType<ProductMachineLevel>();
  ASSERT_FALSE(lines.empty());
  // The line bought with its first machine unpacked, a few levels up; the scene loaded again.
  lines.front()->productMachineData->level = 0;
  lines.front()->productMachineData->exp = 4;
  if (!lines.front()->productMachineData->IsUnbox(0))
    lines.front()->productMachineData->AddUnbox(0);
  ASSERT_NE(LoadUntilStarted(1200), nullptr);
  MainUI::Instance()->marketingBtn->SetActive(false);
  StepSeconds(1);
  lines = platform::Engine::Instance().activeScene().FindObjectsOfType<ProductMachineLevel>();
  ASSERT_FALSE(lines.empty());
  ProductMachineLevel* line = lines.front();
  if (!line->Content()->activeInHierarchy()) Tap(line->openContentButton);
  StepSeconds(1);
  ASSERT_TRUE(line->Content()->activeInHierarchy());
  GameObject* gain = line->productNextGainTxt->gameObject();
  ASSERT_TRUE(gain->activeInHierarchy()) << "a line below its top shows what the next level brings";

  struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    bool Meets(const Box& o) const {
      return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom &&
             o.top <= bottom;
    }
  };
  auto read = [] {
    platform::PixelImage frame;
    EXPECT_TRUE(platform::Graphics::device()->ReadPixels(frame));
    return frame;
  };
  auto inkOf = [&](GameObject* element) {
    const platform::PixelImage shown = read();
    element->SetActive(false);
    StepFrames(1);
    const platform::PixelImage hidden = read();
    element->SetActive(true);
    StepFrames(1);
    // Only the panel: guests walk and cooks cook behind and around it.
    Vector3 corners[4];
    line->Content()->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
    const Vector3 lo = platform::Camera::main()->WorldToScreenPoint(corners[0]);
    const Vector3 hi = platform::Camera::main()->WorldToScreenPoint(corners[2]);
    const int h = platform::Screen::height();
    const int x0 = std::max(0, viewport.x + static_cast<int>(lo.x));
    const int x1 = std::min(shown.width - 1, viewport.x + static_cast<int>(hi.x));
    const int y0 = std::max(0, viewport.y + (h - 1 - static_cast<int>(hi.y)));
    const int y1 = std::min(shown.height - 1, viewport.y + (h - 1 - static_cast<int>(lo.y)));
    Box box;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const platform::Color32 a = shown.Get(x, y), b = hidden.Get(x, y);
        if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
    return box;
  };
  StepFrames(1);
  const Box gainInk = inkOf(gain);
  const Box revenueInk = inkOf(line->productGoldReward->gameObject());
  const Box barInk = inkOf(line->barExp->gameObject());
  ASSERT_FALSE(gainInk.Empty());
  ASSERT_FALSE(revenueInk.Empty());
  ASSERT_FALSE(barInk.Empty());
  EXPECT_FALSE(gainInk.Meets(revenueInk))
      << "gain rows " << gainInk.top << "-" << gainInk.bottom << ", revenue " << revenueInk.top
      << "-" << revenueInk.bottom;
  EXPECT_FALSE(gainInk.Meets(barInk)) << "gain rows " << gainInk.top << "-" << gainInk.bottom
                                      << ", bar " << barInk.top << "-" << barInk.bottom;
}

}  // namespace
