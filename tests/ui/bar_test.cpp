// Progress bars: the scale bar's edge, sliver and full object; the two-image bar; both
// animated over time.

#include <gtest/gtest.h>

#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/bar_image_animation.h"
#include "ui/bar_scale_animation.h"

namespace {

namespace ui = platform::ui;

// The fill is sized by its anchors alone, so its measured edges depend on nothing but the scale
// and pivot that the bar gives it. The edges are read as world x values, which makes the expected
// numbers plain positions on the 1080-wide screen.
class BarTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    platform::GameObject* canvas = ui::ScreenCanvas("Canvas");
    track = ui::Place(ui::Object("Track", canvas), {0.5f, 0.5f}, {0, 0}, {400, 40});  // x 340..740
    fill = ui::Object("Fill", track);
    ui::Rect(fill)->SetAnchors({0, 0}, {1, 1});
    icon = ui::Place(ui::Object("Icon", fill), {1, 0.5f}, {0, 0}, {40, 40});
    bar = track->AddComponent<BarScaleAnimation>();
    bar->fillObject = fill;
    // The fill object is assigned after the component is added, so the mode is applied by hand
    // here. Tests that change barMode call ResetMode again for the same reason.
    bar->ResetMode();
  }
  float FillLeft() {
    platform::Vector3 c[4];
    // Corners 0 and 2 are diagonal opposites, so their x values give the left and right edges.
    ui::Rect(fill)->GetWorldCorners(c);
    return c[0].x;
  }
  float FillRight() {
    platform::Vector3 c[4];
    ui::Rect(fill)->GetWorldCorners(c);
    return c[2].x;
  }
  platform::GameObject *track, *fill, *icon;
  BarScaleAnimation* bar;
};

TEST_F(BarTest, ModesPutThePivotOnTheGrowingEdge) {
  struct Case {
    BarMode mode;
    platform::Vector2 pivot;
  };
  const Case cases[] = {{BarMode::HORIZONTAL_RIGHT, {0, 0.5f}},
                        {BarMode::HORIZONTAL_LEFT, {1, 0.5f}},
                        {BarMode::VERTICAL_DOWN, {0.5f, 0}},
                        {BarMode::VERTICAL_TOP, {0.5f, 1}}};
  for (const Case& c : cases) {
    bar->barMode = c.mode;
    bar->ResetMode();
    // The pivot sits on the edge that stays still: x 0 pins the left edge, so HORIZONTAL_RIGHT
    // grows to the right.
    EXPECT_EQ(ui::Rect(fill)->pivot(), c.pivot) << static_cast<int>(c.mode);
    // With no size delta and no offset the fill still covers the whole track after its pivot
    // moves.
    EXPECT_EQ(ui::Rect(fill)->sizeDelta(), (platform::Vector2{0, 0}));
    EXPECT_EQ(ui::Rect(fill)->anchoredPosition(), (platform::Vector2{0, 0}));
  }
}

TEST_F(BarTest, HalfFullBarIsHalfWideAndGrowsFromTheLeftEdge) {
  bar->ForceFill(0.5f);
  EXPECT_NEAR(FillLeft(), 340, 1e-3);
  // 340 + 0.5 x 400 = 540.
  EXPECT_NEAR(FillRight(), 540, 1e-3);
  // The icon on the fill keeps its shape.
  EXPECT_NEAR(icon->transform().lossyScale().x, 1, 1e-5);
  // Now the right edge is pinned at 740, and a quarter of 400 puts the left edge at 640.
  bar->barMode = BarMode::HORIZONTAL_LEFT;
  bar->ResetMode();
  bar->ForceFill(0.25f);
  EXPECT_NEAR(FillRight(), 740, 1e-3);
  EXPECT_NEAR(FillLeft(), 640, 1e-3);
}

TEST_F(BarTest, EmptyBarIsASliverWithFiniteChildren) {
  bar->ForceFill(0);
  // A request of 0 is raised to kMinFill, because the icon is scaled by the inverse of the fill
  // and would divide by zero.
  EXPECT_FLOAT_EQ(bar->fill, BarScaleAnimation::kMinFill);
  EXPECT_GT(FillRight() - FillLeft(), 0);
  EXPECT_NEAR(icon->transform().localScale().x, 1 / BarScaleAnimation::kMinFill, 1);
  bar->ForceChangeFill(0);  // unclamped: the fill may reach 0, its children stay finite
  EXPECT_TRUE(std::isfinite(icon->transform().localScale().x));
  bar->ForceFill(3);
  EXPECT_FLOAT_EQ(bar->fill, 1);
}

TEST_F(BarTest, FullBarShowsOnlyTheFullObject) {
  platform::GameObject* full = ui::Object("Full", track);
  bar->fillMaxObject = full;
  bar->ForceFill(1);
  EXPECT_TRUE(full->activeSelf());
  EXPECT_FALSE(fill->activeSelf());
  bar->ForceFill(0.99f);
  EXPECT_FALSE(full->activeSelf());
  EXPECT_TRUE(fill->activeSelf());
}

TEST_F(BarTest, AnimatedFillMovesOverTimeAndANewOneReplacesIt) {
  bar->ForceFill(0.2f);
  bar->AnimationFill(0.8f, 0.5f);
  StepSeconds(0.25);
  EXPECT_GT(bar->fill, 0.2f);
  EXPECT_LT(bar->fill, 0.8f);
  // 0.55 s in all, past the 0.5 s duration, so the fill must rest exactly on its target.
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(bar->fill, 0.8f);
  bar->AnimationFill(1.5f, 0.2f);        // clamped
  bar->AnimationChangeFill(0.1f, 0.2f);  // replaces the running one
  // Long enough for both animations: had the first one kept running, it would have pulled the fill
  // towards 1.
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(bar->fill, 0.1f);
}

TEST_F(BarTest, ImageBarSplitsTheWholeBetweenItsTwoImages) {
  platform::GameObject* o = ui::Object("ImageBar", track);
  auto* black = ui::AddImage(o, "bar_fill", platform::Color::white(), platform::ImageType::Filled);
  auto* rest = ui::AddImage(ui::Object("Rest", o), "bar_track", platform::Color::white(),
                            platform::ImageType::Filled);
  auto* ib = o->AddComponent<BarImageAnimation>();
  ib->icon = rest;
  // black is left unset above; the component finds it on its own object once it has started.
  StepFrames(1);
  EXPECT_EQ(ib->black, black);  // its own image
  ib->ForceFill(1.4f);
  EXPECT_FLOAT_EQ(black->fillAmount, 1);
  EXPECT_FLOAT_EQ(rest->fillAmount, 0);
  ib->AnimationFill(0.3f, 0.4f);
  // Checked on each of the first ten frames, about 0.17 s of the 0.4 s, so the images must stay
  // complementary in between and not just at the end.
  for (int i = 0; i < 10; ++i) {
    StepFrames(1);
    EXPECT_NEAR(black->fillAmount + rest->fillAmount, 1, 1e-5);
  }
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(ib->fill, 0.3f);
  EXPECT_FLOAT_EQ(rest->fillAmount, 0.7f);
}

}  // namespace
