// Camera framing (the map's width always fills the screen) and the world view's drag scroller.

#include <gtest/gtest.h>

#include "maps/camera_auto_scale.h"
#include "maps/camera_scroll.h"
#include "platform/screen.h"
#include "support/graphics_fixture.h"

namespace {

// Camera, touch controller and framing component share one object, so a test sets values on
// `framing`, steps a frame and reads the outcome from `cam` and `touch`.
class CameraFramingTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    platform::GameObject* o = platform::CreateGameObject("Camera");
    cam = o->AddComponent<platform::Camera>();
    o->AddComponent<platform::TouchInputController>();
    touch = o->AddComponent<platform::MobileTouchCamera>();
    framing = o->AddComponent<CameraAutoScale>();
  }
  platform::Camera* cam = nullptr;
  platform::MobileTouchCamera* touch = nullptr;
  CameraAutoScale* framing = nullptr;
};

// The orthographic size is half the visible height, so it comes out as sizeBase times half of
// height over width. For 1080x1920 and 11 units the rate is 0.5 * 1920 / 1080 = 0.8889 and the
// size 0.8889 * 11 = 9.7778, which shows exactly 11 units across.
TEST_F(CameraFramingTest, VisibleWidthIsTheMapWidthOnEveryScreen) {
  struct Case {
    int width, height;
    float sizeBase, orthographic;
  };
  const Case cases[] = {
      {1080, 1920, 11, 9.7778f}, {1080, 2400, 11, 12.2222f}, {720, 1280, 11, 9.7778f},
      {1080, 1620, 8, 6.0f},     {1440, 1440, 10, 5.0f},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    framing->sizeBase = c.sizeBase;
    // The new screen and sizeBase take effect when a frame runs, so the checks must follow this
    // step.
    StepFrames(1);
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(framing->GetScreenRate(), 0.5f * c.height / c.width, 1e-5) << what;
    EXPECT_NEAR(cam->orthographicSize, c.orthographic, 1e-3) << what;
    EXPECT_NEAR(cam->ViewRect().width, c.sizeBase, 1e-4) << what;
    // Zoom pinned: both limits are the framed size.
    EXPECT_FLOAT_EQ(touch->camZoomMin, cam->orthographicSize) << what;
    EXPECT_FLOAT_EQ(touch->camZoomMax, cam->orthographicSize) << what;
  }
}

TEST_F(CameraFramingTest, BoundaryIsHandedToTheController) {
  framing->SetBoundaryMin({-3, -12});
  framing->SetBoundaryMax({3, 18});
  StepFrames(1);
  EXPECT_EQ(touch->boundaryMin, (platform::Vector2{-3, -12}));
  EXPECT_EQ(touch->boundaryMax, (platform::Vector2{3, 18}));
}

// The two end markers are children of the content, so they travel with it when it scrolls and
// their visibility changes along the way.
class CameraScrollTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    auto* cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
    cam->orthographicSize = 5;  // sees y -5..5
    content = platform::CreateGameObject("Content");
    top = platform::CreateGameObject("Top", content);
    bottom = platform::CreateGameObject("Bottom", content);
    scroll = content->AddComponent<CameraScroll>();
    scroll->maxBackground = top;
    scroll->minBackground = bottom;
  }
  float Height() const { return content->transform().localPosition().y; }

  platform::GameObject* content = nullptr;
  platform::GameObject* top = nullptr;
  platform::GameObject* bottom = nullptr;
  CameraScroll* scroll = nullptr;
};

TEST_F(CameraScrollTest, DraggingMovesAtMostOneUnitAFrameUntilAnEndShows) {
  top->transform().SetLocalPosition({0, 20, 0});
  bottom->transform().SetLocalPosition({0, -20, 0});
  // Finger goes down by a tenth of the screen: delta.y = +0.1, 3 units wanted, 1 allowed.
  Press({540, 1000});
  EXPECT_FALSE(scroll->isEnd);
  // 192 pixels are a tenth of the screen height. At 30 units per full screen that asks for 3, and
  // the limit of one unit a frame cuts it to 1.
  MoveTo({540, 1000 - 192});
  EXPECT_NEAR(Height(), 1, 1e-4);
  MoveTo({540, 1000 - 192 - 19.2f});  // 0.01 of the screen: 0.3 units
  EXPECT_NEAR(Height(), 1.3f, 1e-4);
  Release({540, 800});
  EXPECT_TRUE(scroll->isEnd);
}

TEST_F(CameraScrollTest, ContentDoesNotScrollPastAVisibleEnd) {
  top->transform().SetLocalPosition({0, 4, 0});  // already in view
  bottom->transform().SetLocalPosition({0, -20, 0});
  Drag({540, 1500}, {540, 500});  // drag downward on screen: delta.y > 0
  EXPECT_FLOAT_EQ(Height(), 0);
  // Only the end being scrolled towards blocks the movement: the top is still in view here, yet
  // the content may go down because the bottom at -20 lies outside -5..5.
  Drag({540, 500}, {540, 1500});  // the other way: the bottom end is out of view
  EXPECT_LT(Height(), 0);
  EXPECT_TRUE(scroll->IsVisible(top) || Height() < 0);
  EXPECT_FALSE(scroll->IsVisible(nullptr));
}

}  // namespace
