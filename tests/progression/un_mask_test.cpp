// The tutorial's spotlight: closing in on a target, the border panels, the camera move.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/graphics.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "progression/un_mask.h"
#include "support/graphics_fixture.h"

namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

// Drives UnMask over a canvas holding one target image and a camera, then checks the hole's size,
// the front raycast hit and the camera's height. The fixture wires the mask, its image, the canvas
// group and the camera parts by hand before BuildPanels runs. The tests then call Execute,
// UpdateBorder or CameraMove, and step time where the result comes from a tween. The 1080 x 1920
// screen matches the canvas, so placements and screen points compare without scaling.
class SpotlightTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    canvas = ui::ScreenCanvas("Canvas");
    platform::GameObject* camObj = platform::CreateGameObject("Camera");
    camObj->AddComponent<platform::Camera>()->orthographicSize = 5;
    touch = camObj->AddComponent<platform::MobileTouchCamera>();
    framing = camObj->AddComponent<CameraAutoScale>();
    // The spotlight comes after (in front of) the interface it covers.
    target = ui::Place(ui::Object("Target", canvas), {0, 0}, {100, 200},
                       {200, 100});  // centre (200, 250)
    // The image gives the target something for a raycast to hit; the tap test expects "Target" in
    // front once the hole has closed in.
    ui::AddImage(target, "");
    GameObject* root = ui::Object("Spotlight", canvas);
    ui::Rect(root)->Stretch();
    auto* group = root->AddComponent<platform::CanvasGroup>();
    // Starts invisible, so the tap test's final alpha of 1 must come from Execute.
    group->alpha = 0;
    GameObject* hole = ui::Place(ui::Object("Hole", root), {0.5f, 0.5f}, {0, 0}, {10, 10});
    unmask = root->AddComponent<UnMask>();
    unmask->mask = ui::Rect(hole);
    unmask->maskImage = ui::AddImage(hole, "spot_hole");
    unmask->canvasGroup = group;
    unmask->cameraAutoScale = framing;
    unmask->mobileTouchCamera = touch;
    unmask->rateStartDistance = 3;
    unmask->speed = 0.3f;
    unmask->BuildPanels({0, 0, 0, 0.7f}, nullptr);
    StepFrames(1);
  }
  GameObject* canvas = nullptr;
  UnMask* unmask = nullptr;
  platform::MobileTouchCamera* touch = nullptr;
  CameraAutoScale* framing = nullptr;
  GameObject* target = nullptr;
};

TEST_F(SpotlightTest, ClosesInOnTheTargetThenLetsTapsThrough) {
  // On the 9:16 reference screen the rate is 0.5 x 1920 / 1080 = 0.889, so both factors grow by
  // 11.1 %.
  float grow = 1 + (1 - 0.5f * 1920 / 1080);
  // The hole opens at rateStartDistance and ends at 1.2: width 200 x 3 x 1.111 = 666.7, closing to
  // 200 x 1.2 x 1.111 = 266.7. It is centred on the target from the first moment.
  unmask->Execute(target, 1.2f, 0.1f);
  EXPECT_EQ(UnMask::Instance(), unmask);
  EXPECT_FALSE(touch->enabled());
  EXPECT_TRUE(unmask->canvasGroup->blocksRaycasts);
  EXPECT_TRUE(unmask->maskImage->raycastTarget);
  EXPECT_NEAR(unmask->HoleSize().x, 200 * 3 * grow, 0.01);
  EXPECT_NEAR(unmask->mask->transform()->position().x, 200, 1e-3);
  EXPECT_NEAR(unmask->mask->transform()->position().y, 250, 1e-3);
  // A tap while it closes in hits the spotlight, not the target.
  std::vector<platform::RaycastResult> hits;
  StepFrames(1);
  platform::EventSystem::current().RaycastAll({200, 250}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject->name(), "Hole");
  StepSeconds(0.5);
  EXPECT_NEAR(unmask->HoleSize().x, 200 * 1.2f * grow, 0.01);
  EXPECT_NEAR(unmask->HoleSize().y, 100 * 1.2f * grow, 0.01);
  EXPECT_FLOAT_EQ(unmask->canvasGroup->alpha, 1);
  // Only now does the hole's image stop taking raycasts, so the same point that hit "Hole" above
  // reaches the target.
  EXPECT_FALSE(unmask->maskImage->raycastTarget);
  platform::EventSystem::current().RaycastAll({200, 250}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject->name(), "Target");
  // Beside the hole the panels still catch the tap.
  platform::EventSystem::current().RaycastAll({700, 1200}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_NE(hits.front().gameObject->name(), "Target");

  unmask->RemoveUnmask();
  EXPECT_TRUE(touch->enabled());
  EXPECT_FLOAT_EQ(unmask->canvasGroup->alpha, 0);
  EXPECT_FALSE(unmask->canvasGroup->blocksRaycasts);
}

TEST_F(SpotlightTest, BorderPanelsFollowTheHole) {
  unmask->UpdateBorder({300, 120});
  // Both offsets are 2000 plus the hole's own size: 2000 + 300 across and 2000 + 120 up. The two
  // top corner panels take the plain 2000 in x, so the table pins signs and offsets panel by
  // panel.
  const float a = 2300, b = 2120;
  struct Case {
    platform::RectTransform* panel;
    Vector2 position;
  };
  const Case cases[] = {{unmask->bottomLeft, {a, -b}}, {unmask->bottomRight, {-a, -b}},
                        {unmask->topRight, {2000, b}}, {unmask->topLeft, {-2000, b}},
                        {unmask->left, {a, 0}},        {unmask->right, {-a, 0}},
                        {unmask->top, {0, b}},         {unmask->bottom, {0, -b}}};
  for (const Case& c : cases)
    EXPECT_EQ(c.panel->anchoredPosition(), c.position) << c.panel->gameObject()->name();
  // The side strips are as tall as the hole and the top strip as wide, so they meet the corner
  // panels without overlapping them.
  EXPECT_FLOAT_EQ(unmask->left->sizeDelta().y, 120);
  EXPECT_FLOAT_EQ(unmask->top->sizeDelta().x, 300);
  // Together the panels and the hole tile the screen: every point is in exactly one of them.
  StepFrames(1);
  // The hole spans x 390 to 690 and y 900 to 1020, so 691 and 1021 fall just past its right and
  // upper edges.
  for (Vector2 p :
       {Vector2{0, 0}, {540, 960}, {1079, 1919}, {540 + 151, 960}, {540, 960 + 61}, {100, 960}}) {
    int inside = 0;
    for (platform::Transform* child : unmask->mask->transform()->children()) {
      platform::Vector3 c[4];
      child->gameObject()->GetComponent<platform::RectTransform>()->GetWorldCorners(c);
      // The lower edges count as inside and the upper ones do not, so a point on a shared edge
      // belongs to one piece, not two.
      inside += p.x >= c[0].x && p.x < c[2].x && p.y >= c[0].y && p.y < c[2].y;
    }
    platform::Vector3 h[4];
    unmask->mask->GetWorldCorners(h);
    inside += p.x >= h[0].x && p.x < h[2].x && p.y >= h[0].y && p.y < h[2].y;
    EXPECT_EQ(inside, 1) << p.x << "," << p.y;
  }
}

TEST_F(SpotlightTest, CameraMoveTweensTheHeightThenCallsBack) {
  bool done = false;
  unmask->CameraMove(4, 0.5f, [&] { done = true; });
  EXPECT_FALSE(touch->enabled());
  // 0.52 s is past the 0.5 s move but short of the callback at about 0.6 s; the next step, to 0.62
  // s, passes it.
  StepSeconds(0.52);
  EXPECT_NEAR(platform::Camera::main()->transform()->position().y, 4, 1e-4);
  EXPECT_FALSE(done);  // 0.1 s after the move
  StepSeconds(0.1);
  EXPECT_TRUE(done);
}

}  // namespace
