// Ray casts (what is under the pointer, front-most first) and the pointer event flows built
// on them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/collider_2d.h"
#include "platform/event_system.h"
#include "platform/event_trigger.h"
#include "platform/input.h"
#include "platform/scroll_rect.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"

namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

// Keeps the order of the hits, since front-to-back order is what most of the ray cast tests
// compare.
std::vector<std::string> Names(const std::vector<platform::RaycastResult>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.gameObject->name());
  return out;
}

// Builders for interface panels and world boxes on a 1080 x 1920 screen. That is the interface's
// reference width, so canvas units and pixels coincide and offsets can be used as either.
class PointerTest : public testing_support::GraphicsTest {
 protected:
  // A square panel of `size` reference units centred at `pos` from the screen centre.
  GameObject* Panel(GameObject* parent, const std::string& name, Vector2 pos, float size = 200) {
    GameObject* o = ui::Place(ui::Object(name, parent), {0.5f, 0.5f}, pos, {size, size});
    // The image is what takes the rays; switching off its raycastTarget, as one test does, makes a
    // panel transparent to the pointer.
    ui::AddImage(o, "");
    return o;
  }
  // Asks the event system directly, without pushing any input, so no press or hover state changes.
  std::vector<std::string> HitsAt(Vector2 screen) {
    std::vector<platform::RaycastResult> hits;
    platform::EventSystem::current().RaycastAll(screen, hits);
    return Names(hits);
  }
  // World camera at the origin showing 10 units of height on the 1080 x 1920 screen.
  platform::Camera* WorldCamera() {
    GameObject* o = platform::CreateGameObject("Camera");
    auto* cam = o->AddComponent<platform::Camera>();
    // Half the height in units: 10 units over 1920 pixels make 192 pixels a unit, the factor used
    // in the offsets of the world tests.
    cam->orthographicSize = 5;
    return cam;
  }
  GameObject* WorldBox(const std::string& name, Vector2 pos, int order) {
    GameObject* o = platform::CreateGameObject(name);
    o->transform().SetPosition({pos.x, pos.y, 0});
    auto* sr = o->AddComponent<platform::SpriteRenderer>();
    sr->SetSprite("square");
    sr->sortingOrder = order;
    // The 2 x 2 collider gives the box its hit area, 384 pixels wide under WorldCamera;
    // sortingOrder ranks boxes that overlap.
    o->AddComponent<platform::BoxCollider2D>()->size = {2, 2};
    return o;
  }
  const Vector2 kCentre{540, 960};
};

// The canvas order decides first, then the hierarchy inside a canvas: a child is in front of its
// parent, and a later sibling is in front of an earlier one together with its children.
TEST_F(PointerTest, FrontMostCanvasAndLaterSiblingsComeFirst) {
  GameObject* back = ui::ScreenCanvas("Back", 0);
  GameObject* front = ui::ScreenCanvas("Front", 5);
  Panel(back, "BackPanel", {0, 0});
  GameObject* under = Panel(front, "Under", {0, 0});
  Panel(under, "Child", {0, 0}, 100);
  // Shifted by 50, it covers -50 to 150 across. That includes the centre but not the point at -80
  // tested below, which is also beyond the child's 50.
  Panel(front, "Over", {50, 0});
  StepFrames(1);
  EXPECT_EQ(HitsAt(kCentre), (std::vector<std::string>{"Over", "Child", "Under", "BackPanel"}));
  // Off the child and the overlapping sibling: only the big panels.
  EXPECT_EQ(HitsAt(kCentre + Vector2{-80, 80}), (std::vector<std::string>{"Under", "BackPanel"}));
}

TEST_F(PointerTest, GroupsTargetsMasksAndInactiveObjectsDecideWhatTakesRays) {
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* blocked = Panel(canvas, "Blocked", {0, 0});
  // The group's setting covers its descendants too, which is why InBlocked is missing from the
  // hits although its own image is untouched.
  blocked->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
  Panel(blocked, "InBlocked", {0, 0}, 100);
  GameObject* invisible = Panel(canvas, "Faded", {0, 0});
  invisible->AddComponent<platform::CanvasGroup>()->alpha = 0;  // still takes rays
  GameObject* label = Panel(canvas, "NoTarget", {0, 0});
  label->GetComponent<platform::Image>()->raycastTarget = false;
  GameObject* hidden = Panel(canvas, "Hidden", {0, 0});
  hidden->SetActive(false);
  // The mask covers 250 to 350 above the centre, while its 300-unit child covers 150 to 450.
  GameObject* clip = Panel(canvas, "Clip", {0, 300}, 100);
  clip->AddComponent<platform::Mask>();
  Panel(clip, "Clipped", {0, 0}, 300);  // sticks out of its mask
  StepFrames(1);
  EXPECT_EQ(HitsAt(kCentre), (std::vector<std::string>{"Faded"}));
  EXPECT_EQ(HitsAt(kCentre + Vector2{0, 300}), (std::vector<std::string>{"Clipped", "Clip"}));
  // 400 above the centre is inside the child but outside the mask: what the mask hides must not
  // take rays either.
  EXPECT_EQ(HitsAt(kCentre + Vector2{0, 300 + 100}), (std::vector<std::string>{}));
}

// Interface hits come before world hits, and among the world boxes the higher sorting order wins,
// although both stand at the same depth.
TEST_F(PointerTest, WorldObjectsAreHitThroughTheCameraBehindTheInterface) {
  WorldCamera();
  WorldBox("Low", {0, 0}, 10);
  WorldBox("High", {0.5f, 0}, 20);
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  Panel(canvas, "Hud", {0, 0}, 50);
  StepFrames(1);
  // 96 pixels a unit: the boxes overlap at the centre; the interface comes first.
  EXPECT_EQ(HitsAt(kCentre), (std::vector<std::string>{"Hud", "High", "Low"}));
  // 0.8 units left of the centre is inside Low, which reaches -1, but outside High, which starts
  // at -0.5, and well clear of the small Hud panel.
  EXPECT_EQ(HitsAt(kCentre + Vector2{-0.8f * 192, 0}), (std::vector<std::string>{"Low"}));
  // Moving the camera moves what lies under a screen point.
  platform::Camera::main()->transform()->SetPosition({10, 0, -10});
  // No frame is stepped after the move, so the cast must use the camera's current position. The
  // point now lies near x = 9, far from both boxes.
  EXPECT_EQ(HitsAt(kCentre + Vector2{-200, 0}), (std::vector<std::string>{}));
}

// The object has a collider and no sprite, so the shape alone takes the hit. Radius 0.5 at scale 2
// is 1 unit, or 192 pixels: 0.9 units is inside and 1.1 outside.
TEST_F(PointerTest, CircleHitShapeFollowsScale) {
  WorldCamera();
  GameObject* o = platform::CreateGameObject("Pile");
  o->transform().SetLocalScale({2, 2, 1});
  o->AddComponent<platform::CircleCollider2D>()->radius = 0.5f;
  StepFrames(1);
  EXPECT_EQ(HitsAt(kCentre + Vector2{0.9f * 192, 0}), (std::vector<std::string>{"Pile"}));
  EXPECT_EQ(HitsAt(kCentre + Vector2{1.1f * 192, 0}), (std::vector<std::string>{}));
}

// Records the events an object receives.
struct Recorder {
  std::vector<std::string> log;
  // Adds one listener per event kind, each writing "name:event" to the shared log, so one recorder
  // can follow several objects in order. The listeners keep a pointer to it, so it must stay alive
  // and in place while events can arrive.
  void Attach(GameObject* o) {
    auto* t = o->AddComponent<platform::EventTrigger>();
    using T = platform::EventTriggerType;
    const std::pair<T, const char*> kinds[] = {
        {T::PointerDown, "down"},   {T::PointerUp, "up"},    {T::PointerClick, "click"},
        {T::BeginDrag, "begin"},    {T::Drag, "drag"},       {T::EndDrag, "end"},
        {T::PointerEnter, "enter"}, {T::PointerExit, "exit"}};
    for (auto [kind, name] : kinds) {
      std::string tag = o->name() + ":" + name;
      t->AddListener(kind, [this, tag](platform::PointerEventData&) {
        // Only an immediate repeat is dropped. The same tag is logged again once another event has
        // come between.
        if (log.empty() || log.back() != tag) log.push_back(tag);  // one "drag" per run of drags
      });
    }
  }
};

// A click needs press and release on the same object. The three gestures differ only in where the
// pointer is let go and how many frames that takes.
TEST_F(PointerTest, TapClicksAndReleasingElsewhereDoesNot) {
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* a = Panel(canvas, "A", {-300, 0});
  Panel(canvas, "B", {300, 0});
  Recorder r;
  r.Attach(a);
  StepFrames(1);
  Tap(kCentre + Vector2{-300, 0});
  // The pointer enters with the press and leaves after the release, so hovering wraps the whole
  // tap, and the click follows the up.
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
  r.log.clear();
  // Slid over to the other panel and released there: the press ends, no click.
  Press(kCentre + Vector2{-300, 0});
  MoveTo(kCentre + Vector2{300, 0});
  Release(kCentre + Vector2{300, 0});
  // The drag stays with A, where it began, even though the pointer has left it. The up comes
  // before the end of the drag, and no click is sent.
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:begin", "A:drag",
                                             "A:up", "A:end"}));
  r.log.clear();
  // The same in one frame (a fast flick): still no click.
  Press(kCentre + Vector2{-300, 0});
  // Both events are queued without a frame in between, so the single step below handles the slide
  // and the release together.
  platform::Input::PushPointerMove(kCentre + Vector2{300, 0});
  platform::Input::PushPointerUp(kCentre + Vector2{300, 0});
  StepFrames(1);
  // The release arrives before any drag could begin, so no begin, drag or end appears. Only the
  // position of the release, over B, rules out the click.
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:exit"}));
}

// Handles presses and clicks only, so drags go to whoever is above it.
struct PressOnly : platform::Component,
                   platform::IPointerDownHandler,
                   platform::IPointerUpHandler,
                   platform::IPointerClickHandler {
  // Must be set right after the component is added; the handlers write through it without a check.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(platform::PointerEventData&) override { log->push_back("Row:down"); }
  void OnPointerUp(platform::PointerEventData&) override { log->push_back("Row:up"); }
  void OnPointerClick(platform::PointerEventData&) override { log->push_back("Row:click"); }
};

// A row inside a draggable list: the row gets the press, but a drag it cannot handle goes up to
// the list. The row must then be released without a click, or scrolling would activate it.
TEST_F(PointerTest, DragTakenByTheParentCancelsThePress) {
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* list = Panel(canvas, "List", {0, 0}, 600);
  Recorder r;
  r.Attach(list);
  GameObject* row = Panel(list, "Row", {0, 0}, 300);
  row->AddComponent<PressOnly>()->log = &r.log;
  StepFrames(1);
  Drag(kCentre, kCentre + Vector2{0, 100});
  // "Row:up" comes right after "List:begin": the press is cancelled when the drag starts, not when
  // the finger lifts. The enter event reaches the list although the pointer is over its child.
  EXPECT_EQ(r.log, (std::vector<std::string>{"List:enter", "Row:down", "List:begin", "Row:up",
                                             "List:drag", "List:end", "List:exit"}));
  r.log.clear();
  // The cancelled press must leave nothing behind: an ordinary tap on the same row clicks again.
  Tap(kCentre);
  EXPECT_EQ(r.log, (std::vector<std::string>{"List:enter", "Row:down", "Row:up", "Row:click",
                                             "List:exit"}));
}

TEST_F(PointerTest, ScrollListFollowsTheDragAndStopsAtItsEnds) {
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* view = Panel(canvas, "View", {0, 0}, 400);  // y 760..1160 on screen
  view->AddComponent<platform::Mask>();
  // Anchored to the top edge of the view. Content of 1000 in a view of 400 leaves 600 to scroll,
  // so the position runs from 0 at the top to 600 at the bottom.
  GameObject* content = ui::Place(ui::Object("Content", view), {0.5f, 1}, {0, 0}, {400, 1000});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->content = ui::Rect(content);
  // Without inertia the content rests where the drag left it, so exact positions can be compared.
  scroll->inertia = false;
  StepFrames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // at the top
  // 10-pixel steps: the drag begins after the first (the threshold) and follows the other 24.
  Drag(kCentre, kCentre + Vector2{0, 250}, 25);
  EXPECT_NEAR(ui::Rect(content)->anchoredPosition().y, 240, 1e-3);
  // The normalized position counts down from 1 at the top: 1 - 240 / 600 = 0.6.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 240.f / 600, 1e-3);
  // Far past the bottom end: it stops where the content's bottom meets the view's.
  Drag(kCentre, kCentre + Vector2{0, 5000});
  // Starting from 240, a drag of 5000 would go far beyond the end, but the position is held at
  // 600; the opposite drag is held at 0 in the same way.
  EXPECT_NEAR(ui::Rect(content)->anchoredPosition().y, 600, 1e-3);
  Drag(kCentre, kCentre + Vector2{0, -5000});
  EXPECT_NEAR(ui::Rect(content)->anchoredPosition().y, 0, 1e-3);
  // Sideways drags do nothing to a vertical list.
  Drag(kCentre, kCentre + Vector2{150, 0});
  EXPECT_NEAR(ui::Rect(content)->anchoredPosition().x, 0, 1e-3);
}

// Inertia is left at its default here. The checks only compare values, so they hold for different
// slowing rates.
TEST_F(PointerTest, ScrollListGlidesAfterAFlingAndSlowsDown) {
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* view = Panel(canvas, "View", {0, 0}, 400);
  // Content of 4000 leaves 3600 to scroll, room for the glide to go on without being stopped by
  // the end.
  GameObject* content = ui::Place(ui::Object("Content", view), {0.5f, 1}, {0, 0}, {400, 4000});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->content = ui::Rect(content);
  StepFrames(1);
  // 200 pixels in only three steps, so the list still has speed when it is let go.
  Drag(kCentre, kCentre + Vector2{0, 200}, 3);
  float atRelease = ui::Rect(content)->anchoredPosition().y;
  StepFrames(10);
  float later = ui::Rect(content)->anchoredPosition().y;
  EXPECT_GT(later, atRelease);
  // Taken in the middle of the glide; ten frames later the speed must be lower.
  float speed = scroll->velocity.y;
  StepFrames(10);
  EXPECT_LT(scroll->velocity.y, speed);
}

// Covers both ways an object can vanish under the pointer: during its own press event, and between
// two frames. Neither may receive anything further, nor be reached through a stale pointer.
TEST_F(PointerTest, ObjectDestroyedWhilePressedIsForgotten) {
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* a = Panel(canvas, "A", {-300, 0});
  GameObject* b = Panel(canvas, "B", {300, 0});
  Recorder r;
  r.Attach(a);
  r.Attach(b);
  // B destroys itself when pressed: it goes at the end of that frame.
  b->GetComponent<platform::EventTrigger>()->AddListener(
      platform::EventTriggerType::PointerDown,
      [b](platform::PointerEventData&) { platform::Destroy(b); });
  StepFrames(1);
  Press(kCentre + Vector2{300, 0});
  MoveTo(kCentre + Vector2{300, 50});
  Release(kCentre + Vector2{300, 50});
  // A is destroyed between frames, while pressed: at once.
  Press(kCentre + Vector2{-300, 0});
  platform::Destroy(a);
  MoveTo(kCentre + Vector2{-300, 50});
  Release(kCentre + Vector2{-300, 50});
  // Both logs end at the press: no exit, up or click is sent to an object that is gone.
  EXPECT_EQ(r.log, (std::vector<std::string>{"B:enter", "B:down", "A:enter", "A:down"}));
  // The event system must also have dropped its own reference to the pressed object, not merely
  // skipped the call.
  EXPECT_EQ(platform::EventSystem::current().pointer().pointerPress, nullptr);
}

// Input is queued by the Push calls and handed out by BeginFrame. A quick tap is spread over two
// frames, so code that polls once a frame can see both the press and the release. The state is
// static, hence the resets around the test.
TEST(InputFrameTest, PressAndReleaseInOneFrameAreSeenInTwo) {
  platform::Input::Reset();
  platform::Input::PushPointerDown({10, 10});
  platform::Input::PushPointerMove({12, 10});
  platform::Input::PushPointerUp({12, 10});
  platform::Input::BeginFrame();
  EXPECT_TRUE(platform::Input::GetMouseButtonDown(0));
  EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Began);
  // The move was taken in with the press, so the position is already the latest one while the
  // phase is still Began. Only the release is held back for the next frame.
  EXPECT_EQ(platform::Input::mousePosition(), (Vector2{12, 10}));
  platform::Input::BeginFrame();
  EXPECT_TRUE(platform::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(platform::Input::GetMouseButton(0));
  EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Ended);
  // An ended touch is still listed during the frame that reports its end, and is gone in the
  // following one.
  EXPECT_EQ(platform::Input::touchCount(), 1);
  platform::Input::BeginFrame();
  EXPECT_EQ(platform::Input::touchCount(), 0);
  // A stray release with no press is dropped.
  platform::Input::PushPointerUp({0, 0});
  platform::Input::BeginFrame();
  EXPECT_FALSE(platform::Input::GetMouseButtonUp(0));
  platform::Input::Reset();
}

}  // namespace
