#include <gtest/gtest.h>

#include <vector>

#include "common/custom_path.h"
#include "common/drag_follow_path.h"
#include "common/draw_path.h"
#include "common/point_dir.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/line_renderer.h"
#include "support/engine_fixture.h"

using KVR::ActionLib::CustomPath;
using KVR::ActionLib::DirOption;
using platform::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class PathTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = platform::CreateGameObject("path");
    path = root->AddComponent<CustomPath>();
  }
  // A point with its handles placed at world positions.
  platform::GameObject* AddPoint(Vector3 at, Vector3 in, Vector3 out) {
    auto* point = platform::CreateGameObject("p" + std::to_string(path->PointCount()), root);
    point->transform().SetPosition(at);
    platform::CreateGameObject("in", point)->transform().SetPosition(in);
    platform::CreateGameObject("out", point)->transform().SetPosition(out);
    return point;
  }
  // Straight pieces whose handles sit at the thirds: the Bezier runs along them evenly.
  platform::GameObject* AddStraight(Vector3 at, Vector3 towardsPrevious, Vector3 towardsNext) {
    return AddPoint(at, at + towardsPrevious / 3.f, at + towardsNext / 3.f);
  }
  platform::GameObject* root = nullptr;
  CustomPath* path = nullptr;
};

// Right 4 along x, then up 4 along y.
class RightThenUp : public PathTest {
 protected:
  void SetUp() override {
    PathTest::SetUp();
    start = AddStraight({0, 0, 0}, {}, {4, 0, 0});
    corner = AddStraight({4, 0, 0}, {-4, 0, 0}, {0, 4, 0});
    AddStraight({4, 4, 0}, {0, -4, 0}, {});
    path->pathLengths = {4, 4};
    path->totalLength = 8;
    path->divisionSegments = {10, 10};
  }
  platform::GameObject* start = nullptr;
  platform::GameObject* corner = nullptr;
};

TEST_F(PathTest, BezierPointMatchesTheCubicFormula) {
  auto* a = AddPoint({0, 0, 0}, {-1, 0, 0}, {0, 2, 0});
  auto* b = AddPoint({4, 0, 0}, {4, 2, 0}, {5, 0, 0});
  // d = 0.5: 0.125 P0 + 0.375 P1 + 0.375 P2 + 0.125 P3 = (2, 1.5).
  ExpectNear(path->GetPos(&a->transform(), &b->transform(), 0.5f), {2, 1.5f, 0});
  // d = 0.25: 27/64 P0 + 27/64 P1 + 9/64 P2 + 1/64 P3.
  ExpectNear(path->GetPos(&a->transform(), &b->transform(), 0.25f),
             {(9.f * 4 + 4) / 64.f, (27.f * 2 + 9.f * 2) / 64.f, 0});
  EXPECT_EQ(path->GetPoint(1), &b->transform());
  EXPECT_EQ(path->GetPoint(2), nullptr);

  path->CalculateLengths(50);
  EXPECT_GT(path->totalLength, 4.f) << "longer than the chord";
  EXPECT_LT(path->totalLength, 8.f) << "shorter than the handle polygon";
}

TEST_F(RightThenUp, InformationOfAPlaceAlongTheWholePath) {
  struct Case {
    float t;
    CustomPath::PointInPath expected;
  };
  const Case cases[] = {
      {0.f, {0, 0}},      {1.f, {1, 1}},  {0.5f, {0, 1}},       {0.25f, {0, 0.5f}},
      {0.75f, {1, 0.5f}}, {1.5f, {1, 1}}, {0.625f, {1, 0.25f}},
  };
  for (const Case& c : cases) {
    CustomPath::PointInPath got = path->GetInforPath(c.t);
    EXPECT_EQ(got.pathOrder, c.expected.pathOrder) << c.t;
    EXPECT_NEAR(got.delta, c.expected.delta, 1e-6f) << c.t;
  }
  ExpectNear(path->GetPos(0.75f), {4, 2, 0});
  ExpectNear(path->GetPos(0.25f), {2, 0, 0});

  path->CalculateLengths(10);
  EXPECT_NEAR(path->totalLength, 8.f, 1e-4f);
}

TEST_F(RightThenUp, DividesIntoRoughlyEvenPlaces) {
  // Spacing 8/3 in samples 0.4 apart: the sum passes it after 7 samples (2.8); the next run
  // skips the segment's last sample, jumping to (1, 0), and passes it at (1, 0.4).
  std::vector<CustomPath::PointInPath> expected = {{0, 0}, {0, 0.7f}, {1, 0.4f}};
  EXPECT_EQ(path->DividePath(3), expected);
  EXPECT_EQ(path->DividePath(0).size(), 0u);
  // More places than samples: the tail stays on the last sample.
  auto many = path->DividePath(40);
  ASSERT_EQ(many.size(), 40u);
  EXPECT_EQ(many.back(), (CustomPath::PointInPath{1, 0.9f}));
}

TEST_F(RightThenUp, DrawnLineFollowsThePath) {
  auto* drawn = root->AddComponent<platform::LineRenderer>();
  auto* draw = root->AddComponent<KVR::ActionLib::DrawPath>();
  draw->path = path;
  draw->pointNumb = 5;
  draw->RendererPath();
  ASSERT_EQ(draw->line.positionCount(), 5);
  const Vector3 expected[] = {{0, 0, 0}, {1.6f, 0, 0}, {3.2f, 0, 0}, {4, 0.8f, 0}, {4, 4, 0}};
  for (int i = 0; i < 5; ++i) ExpectNear(draw->line.positions[static_cast<size_t>(i)], expected[i]);
  EXPECT_EQ(drawn->positions, draw->line.positions) << "the object's line renderer draws them";
  platform::Rect b = drawn->bounds();
  EXPECT_TRUE(b.Contains({0, 0}) && b.Contains({4, 4}));
}

class DragTest : public RightThenUp {
 protected:
  void SetUp() override {
    RightThenUp::SetUp();
    start->AddComponent<KVR::ActionLib::PointDir>()->dir = DirOption::Right;
    corner->AddComponent<KVR::ActionLib::PointDir>()->dir = DirOption::Up;
    auto* dragged = platform::CreateGameObject("piece");
    drag = dragged->AddComponent<KVR::ActionLib::DragFollowPath>();
    drag->movePath = path;
    drag->dragObject = dragged;
    drag->OnProgress = [this](float p) { progress.push_back(p); };
    drag->Init();
  }
  // Drags from the object's position by `by` in `steps` pointer moves.
  void Drag(platform::Vector2 by, int steps) {
    platform::Vector2 at = drag->transform()->position().xy();
    drag->OnPointerDown(at);
    for (int i = 1; i <= steps; ++i) drag->OnDrag(at + by * (static_cast<float>(i) / steps));
  }
  Vector3 Where() const { return drag->transform()->position(); }

  KVR::ActionLib::DragFollowPath* drag = nullptr;
  std::vector<float> progress;
};

TEST_F(DragTest, MovesOnlyTheAllowedWayInStepsOfTheBreakPoint) {
  ExpectNear(Where(), {0, 0, 0});
  EXPECT_EQ(drag->currentDir, DirOption::Right);
  Drag({-1, 0}, 10);
  Drag({0, 1}, 10);
  ExpectNear(Where(), {0, 0, 0});
  EXPECT_TRUE(progress.empty()) << "against the allowed way nothing moves";

  // The first segment: 15 steps of 8/30. A move that would pass a step's end stops there, so
  // each step takes six moves of 0.05; the extra right drags find the upward corner.
  Drag({6, 0}, 120);
  ASSERT_EQ(progress.size(), 15u);
  for (size_t i = 0; i < progress.size(); ++i) {
    EXPECT_NEAR(progress[i], static_cast<float>(i + 1) / 30.f, 1e-6f);
  }
  // The step at the corner is still looked up in the first segment: right is the rule, but
  // the step itself goes up, so only a drag with some upward part moves.
  EXPECT_EQ(drag->currentDir, DirOption::Right);
  Drag({0, 1}, 20);
  Drag({1, 0}, 20);
  EXPECT_EQ(progress.size(), 15u);
  Drag({0.3f, 0.3f}, 6);
  ASSERT_EQ(progress.size(), 16u);
  EXPECT_EQ(drag->currentDir, DirOption::Up) << "the corner point turns the drag upwards";
  Drag({3, 0}, 30);
  EXPECT_EQ(progress.size(), 16u);

  Drag({0, 10}, 200);
  ASSERT_EQ(progress.size(), 30u);
  EXPECT_EQ(progress.back(), 1.f);
  ExpectNear(Where(), {4, 4, 0});
  Drag({0, 3}, 30);
  EXPECT_EQ(progress.size(), 30u) << "complete: no further steps";

  drag->Reset();
  EXPECT_EQ(drag->progress, 0.f);
  ExpectNear(Where(), {0, 0, 0});
}

TEST_F(DragTest, DiagonalStepsTakeTheShorterOfTheTwoConversions) {
  struct Case {
    DirOption dir;
    Vector3 step;
    Vector3 drag;
    Vector3 expected;
  };
  const float h = std::sqrt(0.09f / 2.f);
  const Case cases[] = {
      // Whole drag length along the step is shorter than the axis-limited one.
      {DirOption::Right, {1, 1, 0}, {0.3f, 0, 0}, {h, h, 0}},
      // A steep drag: only its x counts, followed along the step.
      {DirOption::Right, {1, 1, 0}, {0.1f, 0.5f, 0}, {0.1f, 0.1f, 0}},
      // Up a step that goes left: the x follows the step's sign.
      {DirOption::Up, {-2, 1, 0}, {0.5f, 0.1f, 0}, {-0.2f, 0.1f, 0}},
      {DirOption::Up, {-2, 1, 0}, {0, 0.1f, 0}, {-2 * std::sqrt(0.002f), std::sqrt(0.002f), 0}},
      // Axis-aligned steps keep one component of the drag.
      {DirOption::Right, {1, 0, 0}, {0.3f, 0.2f, 0}, {0.3f, 0, 0}},
      {DirOption::Up, {0, 1, 0}, {0.3f, 0.2f, 0}, {0, 0.2f, 0}},
  };
  for (const Case& c : cases) {
    drag->currentDir = c.dir;
    drag->currentMoveVt = c.step;
    ExpectNear(drag->ConvertDragVt(c.drag), c.expected, 1e-5f);
  }
}

}  // namespace
