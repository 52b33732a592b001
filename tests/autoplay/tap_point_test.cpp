// Where the autoplayer touches: a world button through the camera, only where nothing of the
// interface lies over it, and a press there is what the button takes.

#include "autoplay/tap_point.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/collider_2d.h"
#include "platform/image.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/button_animation_kinds.h"

namespace {

namespace ui = platform::ui;
using platform::Vector2;

class TapPointTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    platform::GameObject* cam = platform::CreateGameObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>()->orthographicSize = 5;  // 192 px a unit
    // A 1 x 1 button in the world at (1, 2): screen x 636..828, y 1248..1440.
    button_ = platform::CreateGameObject("Button");
    button_->transform().SetPosition({1, 2, 0});
    button_->AddComponent<platform::BoxCollider2D>()->size = {1, 1};
    button_->AddComponent<ButtonAnimationClick>()->onButtonClick.AddListener([this] { ++clicks_; });
    canvas_ = ui::ScreenCanvas("Canvas");
    StepFrames(1);
  }

  // An interface panel over the screen rectangle from `lo` to `hi` (pixels).
  void Cover(Vector2 lo, Vector2 hi) {
    platform::GameObject* panel =
        ui::Place(ui::Object("Panel", canvas_), {0, 0}, lo, {hi.x - lo.x, hi.y - lo.y});
    ui::AddImage(panel, "panel");
    StepFrames(1);
  }

  platform::GameObject* button_ = nullptr;
  platform::GameObject* canvas_ = nullptr;
  int clicks_ = 0;
};

TEST_F(TapPointTest, AnOpenButtonIsTouchedInItsMiddleAndTakesTheTap) {
  std::optional<Vector2> point = ReachablePoint(*button_);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, 732, 0.5);
  EXPECT_NEAR(point->y, 1344, 0.5);
  Tap(*point);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(TapPointTest, AButtonHalfUnderAPanelIsTouchedWhereItIsFree) {
  Cover({600, 1200}, {900, 1350});  // over its middle and lower part
  std::optional<Vector2> point = ReachablePoint(*button_);
  ASSERT_TRUE(point);
  EXPECT_GT(point->y, 1350);
  EXPECT_LT(point->y, 1440);
  Tap(*point);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(TapPointTest, NoPointForAButtonThatCannotBeTouched) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"under a panel",
       [&] {
         Cover({500, 1100}, {1000, 1600});
       }},
      {"hidden", [&] { button_->SetActive(false); }},
      {"off the screen",
       [&] {
         button_->transform().SetPosition({4, 2, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.make();
    StepFrames(1);
    EXPECT_FALSE(ReachablePoint(*button_));
  }
}

}  // namespace
