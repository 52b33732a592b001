// A map taller than the screen, on the shipped content: a finger dragged over the restaurant
// pans the play camera along the map, and however far it goes the view stops at the map's top
// and bottom edges.

#include <gtest/gtest.h>

#include "maps/camera_auto_scale.h"
#include "maps/map_load_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/touch_camera.h"
#include "scenes/play_scene_fixture.h"

namespace {

class MapPanTest : public scene_testing::PlaySceneTest {
 protected:
  static constexpr int kTallMap = 6;  // the first theme's last map, more than a screen high

  MapPanTest() : PlaySceneTest(Content::Shipped) {}
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().mapCurrentId = kTallMap;
    Data().GetLevelData(kTallMap).tutorialStage = 100;
    Data().GetLevelData(kTallMap).isFirstStart = false;
    Data().LogData().rateUsAsked = true;
  }

  // One finger pressed at `from`, moved to `to` over a number of frames, lifted.
  void Drag(platform::Vector2 from, platform::Vector2 to) {
    constexpr int kSteps = 20;
    platform::Input::PushPointerDown(from);
    StepFrames(1);
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      platform::Input::PushPointerMove(
          {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      StepFrames(1);
    }
    platform::Input::PushPointerUp(to);
    StepFrames(1);
  }
  static float CameraY() { return platform::Camera::main()->transform()->position().y; }
};

TEST_F(MapPanTest, AFingerPansATallMapAndTheViewStopsAtItsEdges) {
  ASSERT_NE(LoadUntilStarted(1200), nullptr);
  StepSeconds(1.5);  // the camera framed and panning switched on
  platform::Camera* cam = platform::Camera::main();
  auto* framing = cam->GetComponent<CameraAutoScale>();
  ASSERT_NE(framing, nullptr);
  const float half = cam->orthographicSize;
  const float top = framing->boundaryMax.y - half;
  const float bottom = framing->boundaryMin.y + half;
  ASSERT_LT(bottom, top) << "the map is taller than the screen";

  // The map follows the finger: dragging it down the screen (screen y grows upwards) brings
  // the map's upper part into view, and the same drag up takes it back.
  const float start = CameraY();
  ASSERT_LT(start + 2, top) << "room to pan up from where the map opens";
  Drag({540, 1100}, {540, 950});
  EXPECT_GT(CameraY(), start + 0.5f) << "the view moved up the map";
  Drag({540, 950}, {540, 1100});
  EXPECT_NEAR(CameraY(), start, 0.05f) << "the same drag back returns the view";

  // Far past either end, the view rests on the map's edge.
  struct Case {
    const char* what;
    platform::Vector2 from, to;
    float edge;
  };
  const Case cases[] = {
      {"past the top", {540, 1500}, {540, 600}, top},
      {"past the bottom", {540, 600}, {540, 1500}, bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 6; ++i) Drag(c.from, c.to);
    EXPECT_NEAR(CameraY(), c.edge, 0.01f);
    // The width is framed, so a sideways drag leaves the view where it is.
    const float x = cam->transform()->position().x;
    Drag({200, 1000}, {900, 1000});
    EXPECT_NEAR(cam->transform()->position().x, x, 0.01f);
    EXPECT_NEAR(CameraY(), c.edge, 0.01f);
  }
}

}  // namespace
