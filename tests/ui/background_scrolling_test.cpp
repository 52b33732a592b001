// A scrolling background: its texture rectangle moves by its speed times the frame time and
// stays within one tile, and the picture on the screen moves with it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/raw_image.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/background_scrolling.h"

namespace {

using platform::Vector2;
namespace ui = platform::ui;

class BackgroundScrollingTest : public testing_support::GraphicsTest {
 protected:
  // A raw image of the star pattern over the whole screen, scrolling at `speed` tiles a second.
  BackgroundScrolling* Make(platform::Rect uv, Vector2 speed) {
    platform::GameObject* o = ui::Object("Background", ui::ScreenCanvas("Canvas"));
    ui::Rect(o)->Stretch();
    auto* image = o->AddComponent<platform::RawImage>();
    image->SetTexture("pattern_stars");
    image->color = platform::Color{1, 0, 0, 1};  // red stars on the dark clear colour
    image->uvRect = uv;
    auto* scrolling = o->AddComponent<BackgroundScrolling>();
    scrolling->_img = image;
    scrolling->_x = speed.x;
    scrolling->_y = speed.y;
    return scrolling;
  }
};

float Wrapped(float v) {
  return v - std::floor(v);
}

TEST_F(BackgroundScrollingTest, TheUvRectMovesBySpeedTimesFrameTimeAndWrapsWithinATile) {
  struct Case {
    const char* what;
    platform::Rect start;
    Vector2 speed;  // tiles a second
    int frames;
    float dt;
  };
  const Case cases[] = {
      {"right and down", {0.2f, 0.9f, 3, 2}, {0.5f, -0.25f}, 30, 1.f / 60},
      {"a whole tile comes back to the start", {0.2f, 0.4f, 3, 2}, {2, 0}, 30, 1.f / 60},
      {"backwards past zero wraps to the far side",
       {0.1f, 0.05f, 4.5f, 8},
       {-0.4f, -0.3f},
       45,
       1.f / 60},
      {"long frames, many tiles", {0, 0, 1, 1}, {3.3f, 1.7f}, 10, 0.25f},
      {"standing still", {0.3f, 0.6f, 2, 2}, {0, 0}, 20, 1.f / 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BackgroundScrolling* s = Make(c.start, c.speed);
    StepFrames(1, 0);  // starts the component without moving it
    StepFrames(c.frames, c.dt);
    const platform::Rect uv = s->_img->uvRect;
    const float seconds = static_cast<float>(c.frames) * c.dt;
    EXPECT_NEAR(uv.x, Wrapped(c.start.x + c.speed.x * seconds), 1e-4f);
    EXPECT_NEAR(uv.y, Wrapped(c.start.y + c.speed.y * seconds), 1e-4f);
    EXPECT_GE(uv.x, 0.f);
    EXPECT_LT(uv.x, 1.f);
    EXPECT_GE(uv.y, 0.f);
    EXPECT_LT(uv.y, 1.f);
    EXPECT_EQ(uv.width, c.start.width) << "the size is kept";
    EXPECT_EQ(uv.height, c.start.height);
    platform::Destroy(s->gameObject()->parent());
    StepFrames(1, 0);
  }
}

// Drawn on the software renderer at the reference size (one texel a pixel): the pattern
// repeats every tile, and after half a second at an eighth of a tile a second each way it has
// moved 30 pixels left and 30 down, across the tiles' seams.
TEST_F(BackgroundScrollingTest, TheDrawnPatternRepeatsByTileAndMovesByItsTravel) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(1080, 1920, &error)) << error;
  const platform::Sprite* tile = platform::Graphics::GetSprite("pattern_stars");
  ASSERT_NE(tile, nullptr);
  const int size = static_cast<int>(tile->width());
  Make({0, 0, 1080.f / size, 1920.f / size}, {0.25f, 0.25f});
  auto frame = [] {
    platform::PixelImage img;
    EXPECT_TRUE(platform::Graphics::device()->ReadPixels(img));
    return img;
  };
  StepFrames(1, 0);
  const platform::PixelImage before = frame();
  StepFrames(30, 1.f / 60);
  const platform::PixelImage after = frame();
  const int shift = static_cast<int>(std::lround(0.5 * 0.25 * size));
  ASSERT_EQ(shift, 30) << "the tile's size changed: pick a speed that moves whole pixels";

  auto same = [](platform::Color32 a, platform::Color32 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  int repeats = 0, moved = 0, pattern = 0, checked = 0;
  for (int y = shift; y + size < 1920; y += 3) {
    for (int x = 0; x + size < 1080 && x + shift < 1080; x += 3) {
      ++checked;
      const platform::Color32 c = before.Get(x, y);
      pattern += c.r > 128;
      repeats += same(c, before.Get(x + size, y)) && same(c, before.Get(x, y + size));
      // Texture right and up means picture left and down (device rows grow downwards).
      moved += same(after.Get(x, y), before.Get(x + shift, y - shift));
    }
  }
  EXPECT_EQ(repeats, checked);
  EXPECT_EQ(moved, checked);
  // The stars and dots must really be there, or the comparisons prove little.
  EXPECT_GT(pattern, checked / 50);
  EXPECT_LT(pattern, checked / 2);
}

}  // namespace
