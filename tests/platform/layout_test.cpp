// Interface layout: anchors, pivots, sizes, and the canvas scaled from the reference screen.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/letterbox.h"
#include "platform/rect_transform.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"

namespace {

using platform::Vector2;
namespace ui = platform::ui;

// Builds small trees of interface rectangles, lays them out and checks where they end up. A
// rectangle's size is the part of the parent its anchors span plus sizeDelta, and its pivot lands
// anchoredPosition away from a point within that span. The tests start with a lone parent and move
// on to a screen canvas, where the scale from the 1080 x 1920 reference joins in and UpdateLayout
// or a stepped frame lays out the tree. The letterbox test at the end needs no objects: it checks
// how the phone screen is fitted into a window and how clicks map into it.
class LayoutTest : public testing_support::GraphicsTest {
 protected:
  // A 400 x 200 parent with its pivot at its centre, placed at (1000, 500) in the world.
  platform::GameObject* Parent() {
    // Pivot and anchors are not set here, so the figures in the tests rest on ui::Object giving a
    // centred pivot.
    platform::GameObject* p = ui::Object("Parent", nullptr);
    ui::Rect(p)->SetSizeDelta({400, 200});
    p->transform().SetPosition({1000, 500, 0});
    return p;
  }
};

// Corner 0 is the lower left and corner 2 the upper right. For an upright rectangle these two
// settle the other pair.
void ExpectCorners(platform::RectTransform* rt, Vector2 lo, Vector2 hi, const std::string& what) {
  platform::Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, lo.x, 1e-3) << what;
  EXPECT_NEAR(c[0].y, lo.y, 1e-3) << what;
  EXPECT_NEAR(c[2].x, hi.x, 1e-3) << what;
  EXPECT_NEAR(c[2].y, hi.y, 1e-3) << what;
}

TEST_F(LayoutTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  // Parent spans x 800..1200, y 400..600.
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 lo, hi;
  };
  // Take the top band: its anchors span 400 x 0 of the parent, so the size is 400 x 60. Its pivot
  // sits at the middle of the parent's top edge, (1000, 600), moved down 10 to y 590. The pivot is
  // at the band's own top, so it covers y 530..590. With full stretch a negative sizeDelta is an
  // inset: 400 - 40 leaves 360, or x 820..1180.
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {0, 0},
       {950, 475},
       {1050, 525}},
      {"top-left corner, pivot top-left",
       {0, 1},
       {0, 1},
       {0, 1},
       {100, 50},
       {10, -20},
       {810, 530},
       {910, 580}},
      {"bottom-right, pivot bottom-right",
       {1, 0},
       {1, 0},
       {1, 0},
       {60, 40},
       {-5, 5},
       {1135, 405},
       {1195, 445}},
      {"pivot off centre moves the rect, not the point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {0, 0},
       {1000, 500},
       {1100, 550}},
      {"full stretch with insets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-40, -20},
       {0, 0},
       {820, 410},
       {1180, 590}},
      {"horizontal stretch, top band",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 60},
       {0, -10},
       {800, 530},
       {1200, 590}},
      {"stretch with an offset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {15, -5},
       {815, 395},
       {1215, 595}},
  };
  platform::GameObject* parent = Parent();
  for (const Case& c : cases) {
    platform::GameObject* child = ui::Object(c.what, parent);
    platform::RectTransform* rt = ui::Rect(child);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectCorners(rt, c.lo, c.hi, c.what);
    // Compared exactly: the position must read back as it was set, whatever the anchors and pivot.
    EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition) << c.what;
  }
}

TEST_F(LayoutTest, ParentResizeKeepsAnchoredPositionsAndMargins) {
  platform::GameObject* parent = Parent();
  // Place makes the anchor the pivot as well. After the resize the parent's corner is (1300, 650),
  // so the square's own upper right corner lands at (1290, 640) and its lower left one 50 below
  // and to the left.
  platform::RectTransform* corner =
      ui::Rect(ui::Place(ui::Object("Corner", parent), {1, 1}, {-10, -10}, {50, 50}));
  platform::RectTransform* band = ui::Rect(ui::Object("Band", parent));
  // The first and third arguments are the left and right margins: 700 + 20 and 1300 - 20 give x
  // 720..1280.
  band->Stretch(20, 0, 20, 0);
  ui::Rect(parent)->SetSizeDelta({600, 300});  // now x 700..1300, y 350..650
  platform::Canvas::UpdateAllLayouts();
  // No canvas was made above these two, so each is laid out by its own call after the parent's
  // size changes.
  corner->ApplyLayout();
  band->ApplyLayout();
  ExpectCorners(corner, {1240, 590}, {1290, 640}, "corner follows the parent's corner");
  ExpectCorners(band, {720, 350}, {1280, 650}, "stretched band keeps its margins");
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  platform::GameObject* parent = Parent();
  platform::RectTransform* rt =
      ui::Rect(ui::Place(ui::Object("Child", parent), {0, 0}, {30, 40}, {10, 10}));
  platform::Vector3 p = rt->transform()->localPosition();
  // Shifts the position it has just read instead of setting a fixed one, since a local position is
  // not measured from the anchor. The same shift must show in the anchored position: (30 + 5, 40 -
  // 5).
  rt->transform()->SetLocalPosition({p.x + 5, p.y - 5, 0});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{35, 35}));
}

TEST_F(LayoutTest, ScreenCanvasScalesFromTheReferenceScreen) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  // Match 0 scales by width / 1080 and match 1 by height / 1920. Values between blend the two as
  // powers, not as a plain average: 1080 x 2400 at 0.5 gives the square root of 1 x 1.25, about
  // 1.118, where an average would give 1.125.
  const Case cases[] = {
      {1080, 1920, 0, 1.f},     {540, 960, 0, 0.5f},           {720, 1280, 0.5f, 2.f / 3.f},
      {1080, 2400, 0, 1.f},     {1080, 2400, 1, 1.25f},        {1080, 2400, 0.5f, 1.118034f},
      {1440, 2560, 0, 4.f / 3}, {2160, 1920, 0.5f, 1.414214f},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    platform::GameObject* root = ui::ScreenCanvas("Canvas");
    auto* canvas = root->GetComponent<platform::Canvas>();
    canvas->matchWidthOrHeight = c.match;
    // The match is set after the canvas was made, so the layout has to be run again before the
    // scale is read.
    canvas->UpdateLayout();
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                       std::to_string(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << what;
    // The root covers the screen in reference units; a full-stretch child spans every pixel.
    EXPECT_NEAR(ui::Rect(root)->rect().width * c.scale, c.width, 0.01) << what;
    platform::RectTransform* full = ui::Rect(ui::Object("Full", root));
    full->Stretch();
    ExpectCorners(full, {0, 0}, {static_cast<float>(c.width), static_cast<float>(c.height)}, what);
    // A 100-unit square at the top-right corner is 100 x scale pixels on screen.
    platform::RectTransform* badge =
        ui::Rect(ui::Place(ui::Object("Badge", root), {1, 1}, {0, 0}, {100, 100}));
    // At 540 x 960 the scale is 0.5, so the badge takes 50 pixels and starts at (490, 910).
    ExpectCorners(badge, {c.width - 100 * c.scale, c.height - 100 * c.scale},
                  {static_cast<float>(c.width), static_cast<float>(c.height)}, what);
  }
}

TEST_F(LayoutTest, ScreenChangeRelaysTheCanvasOnTheNextFrame) {
  platform::GameObject* root = ui::ScreenCanvas("Canvas");
  platform::RectTransform* bar = ui::Rect(ui::Object("Bar", root));
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({0, 200});
  bar->SetAnchoredPosition({0, 0});
  SetScreen(540, 1200);
  // No layout call is made here: the frame itself has to notice the new screen size.
  StepFrames(1);
  // 540 / 1080 gives 0.5, so the 200-unit bar is 100 pixels high and covers y 1100..1200.
  float k = platform::Canvas::ScaleFactorFor({540, 1200}, {1080, 1920}, 0);
  ExpectCorners(bar, {0, 1200 - 200 * k}, {540, 1200}, "top bar after the resize");
}

TEST_F(LayoutTest, CanvasLayoutMatchesLayingOutEachRectangleAlone) {
  // The canvas lays out its hierarchy from the top; each rectangle must end where laying it out
  // on its own (from its parent's rectangle) puts it, also below an object without a rectangle.
  platform::GameObject* root = ui::ScreenCanvas("Canvas");
  platform::GameObject* panel = ui::Object("Panel", root);
  ui::Rect(panel)->Stretch(40, 300, 40, 100);
  platform::GameObject* corner =
      ui::Place(ui::Object("Corner", panel), {1, 0}, {-20, 30}, {80, 60});
  ui::Rect(corner)->SetPivot({0.25f, 0.75f});
  platform::GameObject* inner = ui::Object("Inner", corner);
  ui::Rect(inner)->SetAnchors({0.2f, 0.1f}, {0.9f, 0.6f});
  ui::Rect(inner)->SetAnchoredPosition({3, -7});
  platform::GameObject* plain = platform::CreateGameObject("Plain", panel);
  platform::GameObject* below = ui::Object("Below", plain);
  // Anchors that stretch fully make a mistake visible: if Panel's rectangle were used across
  // Plain, its size would be added to the (30, 20) below.
  ui::Rect(below)->SetAnchors({0, 0}, {1, 1});
  ui::Rect(below)->SetPivot({0, 0});
  ui::Rect(below)->SetSizeDelta({30, 20});
  ui::Rect(below)->SetAnchoredPosition({4, 6});
  const std::vector<platform::GameObject*> laidOut{panel, corner, inner, below};
  // One screen taller than the 9:16 reference, one of the same shape and one squarer.
  for (auto [w, h] : {std::pair{540, 1200}, std::pair{1440, 2560}, std::pair{800, 1280}}) {
    SetScreen(w, h);
    StepFrames(1);
    for (platform::GameObject* o : laidOut) {
      // Read before ApplyLayout, which places the object anew. The two results must agree exactly,
      // with no tolerance.
      platform::Vector3 walked = o->transform().localPosition();
      ui::Rect(o)->ApplyLayout();
      EXPECT_EQ(o->transform().localPosition(), walked) << o->name() << " at " << w << "x" << h;
    }
  }
  // Without a parent rectangle the anchors span nothing: the size is sizeDelta alone.
  EXPECT_EQ(ui::Rect(below)->size(), (Vector2{30, 20}));
  EXPECT_EQ(ui::Rect(below)->anchoredPosition(), (Vector2{4, 6}));
}

}  // namespace

namespace {

TEST(LetterboxTest, PhoneScreenFitsEveryWindowWithBars) {
  struct Case {
    int w, h;
    platform::RectInt viewport;
  };
  // A window wider than 9:16 gets a centred viewport of full height: for 1920 x 1080 the width is
  // 607.5, rounded to 608, with (1920 - 608) / 2 = 656 on the left. A taller window is used whole.
  // With no width the viewport is empty in both directions.
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},      // exactly 9:16
      {1080, 1920, {0, 0, 1080, 1920}},  // high-DPI drawable of the same window
      {1000, 960, {230, 0, 540, 960}},   // too wide: bars left and right
      {540, 1200, {0, 0, 540, 1200}},    // taller (a modern phone): all screen, more map
      {1080, 2400, {0, 0, 1080, 2400}},
      {1920, 1080, {656, 0, 608, 1080}},   // landscape monitor
      {1536, 2048, {192, 0, 1152, 2048}},  // tablet: squarer than a phone
      {0, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::LetterboxViewport(c.w, c.h), c.viewport) << c.w << "x" << c.h;
  }
  // A click on the window maps into the screen, y up; a click on a bar falls outside it.
  platform::RectInt vp{230, 0, 540, 960};
  // Window y runs down and screen y runs up, so the viewport's bottom left corner on the window is
  // the screen's origin.
  EXPECT_EQ(platform::DeviceToScreenPoint({230, 960}, vp, 540, 960), (platform::Vector2{0, 0}));
  EXPECT_EQ(platform::DeviceToScreenPoint({770, 0}, vp, 540, 960), (platform::Vector2{540, 960}));
  // The screen may have more pixels than the viewport: (500 - 230) x 2 = 540 across and (960 -
  // 480) x 2 = 960 up.
  EXPECT_EQ(platform::DeviceToScreenPoint({500, 480}, vp, 1080, 1920),
            (platform::Vector2{540, 960}));
  // The result is not clamped: 100 - 230 stays negative, which is how a click on a bar can be told
  // apart.
  EXPECT_LT(platform::DeviceToScreenPoint({100, 480}, vp, 540, 960).x, 0);
}

}  // namespace
