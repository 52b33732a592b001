// The touch camera controller: pan by dragging, inside the boundary, zoom held in its limits,
// and no pan for a gesture that began on a locked area.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/event_trigger.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"

namespace {

using platform::Vector2;

class TouchCameraTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    platform::GameObject* o = platform::CreateGameObject("Camera");
    cam = o->AddComponent<platform::Camera>();
    cam->orthographicSize = 5;  // 192 pixels a unit on 1920
    input = o->AddComponent<platform::TouchInputController>();
    touch = o->AddComponent<platform::MobileTouchCamera>();
    touch->camZoomMin = touch->camZoomMax = 5;
    touch->boundaryMin = {-10, -20};
    touch->boundaryMax = {10, 20};
    StepFrames(1);
  }
  Vector2 CamPos() const { return cam->transform()->position().xy(); }

  platform::Camera* cam = nullptr;
  platform::TouchInputController* input = nullptr;
  platform::MobileTouchCamera* touch = nullptr;
};

TEST_F(TouchCameraTest, DragMovesTheMapWithTheFinger) {
  // The finger moves 384 pixels up: the map stays under it, so the camera goes 2 units down
  // (the pixels before the drag was recognised included).
  Drag({540, 500}, {540, 500 + 384}, 4);
  EXPECT_NEAR(CamPos().y, -2, 1e-3);
  EXPECT_NEAR(CamPos().x, 0, 1e-3);
  // A tap does not move it.
  Tap({300, 300});
  EXPECT_NEAR(CamPos().y, -2, 1e-3);
}

TEST_F(TouchCameraTest, PanStaysInsideTheBoundary) {
  // The view is 5.625 x 10 units: its centre may go from -7.1875 to 7.1875 across and from
  // -15 to 15 up. Pulling the map down (finger down) moves the camera up.
  for (int i = 0; i < 3; ++i) Drag({540, 1800}, {540, 100}, 10);
  EXPECT_NEAR(CamPos().y, 15, 1e-3);
  for (int i = 0; i < 3; ++i) Drag({100, 900}, {1000, 900}, 10);
  EXPECT_NEAR(CamPos().x, -7.1875f, 1e-3);
  // A boundary narrower than the view centres the camera on it.
  touch->boundaryMin = {-1, -20};
  touch->boundaryMax = {3, 20};
  StepFrames(1);
  EXPECT_NEAR(CamPos().x, 1, 1e-3);
}

TEST_F(TouchCameraTest, ZoomIsHeldBetweenItsLimits) {
  cam->orthographicSize = 20;
  StepFrames(1);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
}

TEST_F(TouchCameraTest, GestureBegunOnALockedAreaDoesNotPan) {
  platform::GameObject* canvas = platform::ui::ScreenCanvas("Canvas");
  platform::GameObject* panel =
      platform::ui::Place(platform::ui::Object("Panel", canvas), {0.5f, 0}, {0, 0}, {1080, 400});
  platform::ui::AddImage(panel, "");
  panel->AddComponent<platform::EventTrigger>()->AddListener(
      platform::EventTriggerType::PointerDown,
      [this](platform::PointerEventData&) { input->OnEventTriggerPointerDown(); });
  StepFrames(1);
  Drag({540, 200}, {540, 1200}, 5);  // starts on the panel
  EXPECT_NEAR(CamPos().y, 0, 1e-3);
  EXPECT_FALSE(input->isInputOnLockedArea());  // the mark goes with the gesture
  Drag({540, 800}, {540, 1200}, 5);            // starts on the map
  EXPECT_LT(CamPos().y, -1);
}

}  // namespace
