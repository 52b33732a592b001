// The tutorial spotlight drawn offscreen: around a hole at fractional pixels (as it is while it
// closes in and follows a moving target), the dim is one even shade, with no undimmed line
// where two pieces leave a gap and no darker line where they overlap.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/pixel_image.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui_builder.h"
#include "progression/un_mask.h"
#include "support/graphics_fixture.h"

namespace {

namespace ui = platform::ui;
using platform::Color32;
using platform::Vector2;

struct HoleCase {
  Vector2 centre;  // screen pixels
  Vector2 size;    // canvas units (the canvas draws them at half size on this screen)
};

class SpotlightRenderTest : public testing_support::GraphicsTest,
                            public ::testing::WithParamInterface<HoleCase> {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    std::string error;
    platform::Graphics::Reset();
    ASSERT_TRUE(platform::sdl::InstallOffscreen(kWidth, kHeight, &error)) << error;
    platform::Screen::SetSize(kWidth, kHeight);
    platform::GameObject* canvas = ui::ScreenCanvas("Canvas");
    // A white page under the dim: any gap shows white, any overlap a darker shade.
    ui::Rect(ui::AddImage(ui::Object("Page", canvas), "")->gameObject())->Stretch();
    platform::GameObject* root = ui::Object("Spotlight", canvas);
    ui::Rect(root)->Stretch();
    platform::GameObject* hole = ui::Place(ui::Object("Hole", root), {0.5f, 0.5f}, {0, 0}, {10, 10});
    unmask = root->AddComponent<UnMask>();
    unmask->mask = ui::Rect(hole);
    unmask->maskImage = ui::AddImage(hole, "spot_hole");
    unmask->BuildPanels(platform::Palette::kSpotlight, nullptr);
  }

  static constexpr int kWidth = 540, kHeight = 960;
  UnMask* unmask = nullptr;
};

// Each case slides and shrinks the hole over 40 frames, as it does while it closes in on a
// target or follows one through a camera move, so its edges cross every fraction of a pixel.
TEST_P(SpotlightRenderTest, TheDimAroundAMovingHoleIsOneEvenShade) {
  const HoleCase& c = GetParam();
  const float k = unmask->mask->gameObject()->GetComponentInParent<platform::Canvas>()->scaleFactor();
  for (int step = 0; step < 40; ++step) {
    const Vector2 centre{c.centre.x + 0.37f * step, c.centre.y - 0.29f * step};
    const Vector2 size{c.size.x - 1.13f * step, c.size.y - 0.71f * step};
    unmask->mask->transform()->SetPosition({centre.x, centre.y, 0});
    unmask->UpdateBorder(size);
    StepFrames(1);
    platform::PixelImage frame;
    ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));

    // The hole in device pixels (y down). Its picture is the dim with a soft oval cut out,
    // fully dim from 15/16 of the way out: only that oval (and a pixel for the drawing's
    // rounding) may differ from the dim.
    const float rx = size.x * k * 0.5f * 15.f / 16.f + 1, ry = size.y * k * 0.5f * 15.f / 16.f + 1;
    const float cx = centre.x, cy = kHeight - centre.y;
    const Color32 dim = frame.Get(0, 0);
    ASSERT_LT(dim.r, 150) << "the corner of the screen is dimmed";
    int off = 0;
    std::string first;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const float ex = (x + 0.5f - cx) / rx, ey = (y + 0.5f - cy) / ry;
        if (ex * ex + ey * ey < 1) continue;
        const Color32 p = frame.Get(x, y);
        // A gap shows the white page (255), an overlap dims twice (about 30): far off either.
        if (std::abs(p.r - dim.r) > 8 || std::abs(p.g - dim.g) > 8 || std::abs(p.b - dim.b) > 8) {
          if (off++ == 0) {
            first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                    std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
          }
        }
      }
    }
    ASSERT_EQ(off, 0) << "step " << step << ": pixels off the dim's shade, the first " << first
                      << " against " << int(dim.r) << "," << int(dim.g) << "," << int(dim.b);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Holes, SpotlightRenderTest,
    ::testing::Values(HoleCase{{270.f, 480.f}, {200.f, 120.f}},       // whole pixels
                      HoleCase{{201.37f, 612.81f}, {157.3f, 93.7f}},  // fractional everywhere
                      HoleCase{{120.5f, 300.25f}, {301.f, 99.f}},     // half pixels
                      HoleCase{{333.33f, 150.66f}, {411.1f, 233.3f}}));

}  // namespace
