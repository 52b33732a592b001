// Button press flows: click, slide off and back, drags handed to a scroll list, and what each
// kind does on release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "platform/camera.h"
#include "platform/scroll_rect.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/button_animation_kinds.h"

namespace {

using platform::Vector2;
namespace ui = platform::ui;

// Each hook appends its name to log, and the tests compare the whole list, so a missing, extra or
// misplaced call fails alike.
class ButtonTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    canvas = ui::ScreenCanvas("Canvas");
  }
  // A 200 x 200 button at the screen centre.
  template <class Kind>
  Kind* Make(platform::GameObject* parent = nullptr) {
    platform::GameObject* o =
        ui::Place(ui::Object("Button", parent ? parent : canvas), {0.5f, 0.5f}, {0, 0}, {200, 200});
    ui::AddImage(o, "button_green");
    auto* b = o->AddComponent<Kind>();
    b->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>("Test button click");
    // The channel listener is added before the click listener, yet the tests expect "click" before
    // "channel": the order comes from the button and not from the order of registration.
    b->eventChannelOnClick->Register(
        Listener<>::Bind(this, 1, [this] { log.push_back("channel"); }));
    b->onButtonClick.AddListener([this] { log.push_back("click"); });
    b->onEnterButton.AddListener([this] { log.push_back("enter"); });
    // One frame lets the component start before a test sends it any input.
    StepFrames(1);
    return b;
  }
  // 300 below the top of a 600-high list centred on the screen: the screen centre.
  void PutAtViewCentre(ButtonAnimationBase* b) {
    platform::RectTransform* rt = ui::Rect(b->gameObject());
    // Make centres the button on its parent. On a 2000-high content that is 1000 below the top,
    // outside the 600-high view, so the anchors move to the top edge.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition({0, -300});
  }
  // The button spans y 860 to 1060, so kOff at 1400 is well clear of it.
  const Vector2 kOn{540, 960}, kOff{540, 1400};
  platform::GameObject* canvas = nullptr;
  std::vector<std::string> log;
};

TEST_F(ButtonTest, TapClicksThenRaisesTheChannel) {
  auto* b = Make<ButtonAnimationClick>();
  Press(kOn);
  StepFrames(1);
  EXPECT_LT(b->transform()->localScale().x, 1);  // squashed by the press animation
  Release(kOn);
  // Checked before the 0.4 s below have passed, so the click does not wait for the button to
  // spring back.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "click", "channel"}));
  EXPECT_FALSE(b->isPointerDown);
  StepSeconds(0.4);
  EXPECT_NEAR(b->transform()->localScale().x, 1, 1e-5);  // and back at rest
  b->enableAnimation = false;
  Press(kOn);
  StepFrames(1);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1);
  Release(kOn);
}

TEST_F(ButtonTest, SlidingOffCancelsAndSlidingBackRestoresTheClick) {
  auto* b = Make<ButtonAnimationClick>();
  Press(kOn);
  EXPECT_TRUE(b->isPointerDown);
  MoveTo(kOff);
  // Leaving while pressed moves the state from isPointerDown to isExitBtn; only the second lets a
  // return restore the press.
  EXPECT_TRUE(b->isExitBtn);
  EXPECT_FALSE(b->isPointerDown);
  Release(kOff);
  EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
  // A release outside the button also ends the exited state, so the next press starts afresh.
  EXPECT_FALSE(b->isExitBtn);

  log.clear();
  Press(kOn);
  MoveTo(kOff);
  // 20 units from the centre is inside the half width of 100. Coming back counts as another enter,
  // hence the two entries in the log below.
  MoveTo(kOn + Vector2{20, 0});
  EXPECT_FALSE(b->isExitBtn);
  EXPECT_TRUE(b->isPointerDown);
  Release(kOn + Vector2{20, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "enter", "click", "channel"}));
}

TEST_F(ButtonTest, NotInteractableTakesNoClick) {
  auto* b = Make<SpringyButtonAnimation>();
  b->SetInteractable(false);
  Tap(kOn);
  // Nothing is logged at all: the channel stays silent along with the click.
  EXPECT_TRUE(log.empty());
  b->SetInteractable(true);
  Tap(kOn);
  EXPECT_EQ(log, (std::vector<std::string>{"click", "channel"}));  // springy: no enter hook
}

TEST_F(ButtonTest, ButtonInAScrollListScrollsAndDoesNotClick) {
  platform::GameObject* view =
      ui::Place(ui::Object("View", canvas), {0.5f, 0.5f}, {0, 0}, {600, 600});
  ui::AddImage(view, "");
  platform::GameObject* content =
      ui::Place(ui::Object("Content", view), {0.5f, 1}, {0, 0}, {600, 2000});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->content = ui::Rect(content);
  // Without inertia the content stops where the drag leaves it, so its position can be checked
  // directly.
  scroll->inertia = false;
  auto* b = Make<ButtonAnimationClick>(content);
  PutAtViewCentre(b);
  b->isDragDisableClick = true;
  StepFrames(1);
  Drag(kOn, kOn + Vector2{0, 150}, 15);
  // The bound is well under the 150 units dragged, because the list does not follow the whole
  // drag.
  EXPECT_GT(ui::Rect(content)->anchoredPosition().y, 100);
  // The press was already logged when the drag began; the drag only takes away the click.
  EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
  // A plain tap on it still clicks.
  log.clear();
  // The list has scrolled by more than 100, the button's half height, so kOn no longer hits it and
  // its position is read again.
  platform::Vector3 p = b->transform()->position();
  Tap({p.x, p.y});
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "click", "channel"}));
}

TEST_F(ButtonTest, ClickKindPassesDragsUpEvenWhenTheyMayClick) {
  platform::GameObject* view =
      ui::Place(ui::Object("View", canvas), {0.5f, 0.5f}, {0, 0}, {600, 600});
  platform::GameObject* content =
      ui::Place(ui::Object("Content", view), {0.5f, 1}, {0, 0}, {600, 2000});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->content = ui::Rect(content);
  scroll->inertia = false;
  auto* b = Make<ButtonAnimationClick>(content);
  PutAtViewCentre(b);
  StepFrames(1);
  Drag(kOn, kOn + Vector2{0, 60}, 6);
  // The content follows 50 of the 60 units dragged.
  EXPECT_NEAR(ui::Rect(content)->anchoredPosition().y, 50, 1e-3);
  // isDragDisableClick is left alone here. The button travels with the content, so the pointer is
  // still on it at release and the click goes through as well as the scroll.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "click", "channel"}));
}

TEST_F(ButtonTest, ChangeObjectShowsTheBackgroundOfItsState) {
  auto* b = Make<ButtonAnimationChangeObject>();
  platform::GameObject* on = ui::Object("On", b->gameObject());
  platform::GameObject* off = ui::Object("Off", b->gameObject());
  b->enableClickBackground = on;
  b->disableClickBackground = off;
  // The backgrounds are assigned after the button has started; SetInteractable shows one and hides
  // the other at the call, with no frame step.
  b->SetInteractable(false);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  b->SetInteractable(true);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
}

TEST_F(ButtonTest, PressLocksTheWorldCameraDrag) {
  platform::GameObject* camObj = platform::CreateGameObject("Camera");
  camObj->AddComponent<platform::Camera>();
  auto* input = camObj->AddComponent<platform::TouchInputController>();
  auto* b = Make<ButtonAnimationClick>();
  Press(kOn);
  // While the press is held the touch counts as locked, which keeps a drag on the button from also
  // moving the camera.
  EXPECT_TRUE(input->isInputOnLockedArea());
  // The press ends before the flag changes, so the second press is judged by the new value alone.
  Release(kOn);
  b->lockDragWorldSpace = false;
  Press(kOn);
  EXPECT_FALSE(input->isInputOnLockedArea());
  Release(kOn);
}

TEST_F(ButtonTest, SceneUnloadDropsTheClickChannelListeners) {
  auto* b = Make<ButtonAnimationClick>();
  // The address is taken before the reset, since the button must not be touched afterwards. The
  // channel comes from ChannelAssets and is raised below without it.
  VoidEventChannel* channel = b->eventChannelOnClick;
  platform::Engine::Reset();
  log.clear();
  channel->RaiseEvent();
  EXPECT_TRUE(log.empty());
}

}  // namespace
