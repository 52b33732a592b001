// Popups: what closes them by themselves (taps outside, hide-all, exclusive groups), the show
// analytics line, and the window style's drop-in and its buttons.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/channel_assets.h"
#include "core/event_system_manager.h"
#include "core/game_manager.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/button_animation_kinds.h"
#include "ui/popup_analytics.h"
#include "ui/popup_smooth_show.h"

namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

// Keeps each reported line in call order, so a test can count the lines and compare them
// afterwards.
class RecordingAnalytics : public PopupAnalytics {
 public:
  void LogUIAppear(const std::string& sceneName, PopupType type) override {
    lines.emplace_back(sceneName, type);
  }
  std::vector<std::pair<std::string, PopupType>> lines;
};

// The defaults give an untyped popup in no group that every automatic closing applies to. A test
// names only the fields it changes, as in {.disableAutoHide = true}.
struct PopupCase {
  PopupType type = PopupType::NONE;
  bool disableAutoHide = false;
  bool disableAllAutoHide = false;
  PopupShowEventChannel* group = nullptr;
};

class PopupTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // Installed before a popup exists, so even the first Show reports to the recorder.
    PopupAnalytics::Install(&analytics);
    canvas = ui::ScreenCanvas("Canvas");
    platform::CreateGameObject("EventSystem")->AddComponent<EventSystemManager>();
  }

  // A 400 x 400 popup at the screen centre, hidden.
  PopupAnimationBase* MakePopup(const PopupCase& shape) {
    // The scope stays open until the function returns, so all the fields below are set inside it.
    platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
    GameObject* o = ui::Place(ui::Object("Popup", canvas), {0.5f, 0.5f}, {0, 0}, {400, 400});
    ui::AddImage(o, "panel");
    auto* group = o->AddComponent<platform::CanvasGroup>();
    auto* p = o->AddComponent<PopupAnimationBase>();
    p->canvasGroup = group;
    p->popupType = shape.type;
    p->disableAutoHide = shape.disableAutoHide;
    p->disableAllAutoHide = shape.disableAllAutoHide;
    p->popupShowEventChannel = shape.group;
    p->SetStatsPopup(false);
    return p;
  }
  // Raises the GameManager's channel instead of calling the popup, so a test covers the
  // subscription as well as the reaction.
  void Raise(EventNameType type) {
    GameManager::Instance().GetEvent<VoidEventChannel>(type)->RaiseEvent();
  }

  // Around the centre (540, 960) the popup covers x 340 to 740 and y 760 to 1160. At the same x, y
  // 960 hits it and y 200 misses.
  const Vector2 kOnPopup{540, 960}, kOffPopup{540, 200};
  RecordingAnalytics analytics;
  GameObject* canvas = nullptr;
};

TEST_F(PopupTest, ShowAndHideAnimateAndDecideStateByInputBlocking) {
  PopupAnimationBase* p = MakePopup({});
  EXPECT_FALSE(p->IsShow());
  int shows = 0, hides = 0;
  p->OnShow.Add(Listener<>::Bind(this, 1, [&] { ++shows; }));
  p->OnHide.Add(Listener<>::Bind(this, 2, [&] { ++hides; }));
  p->Show();
  // No frame has run yet: the state and OnShow change inside Show, not when the animation ends.
  EXPECT_TRUE(p->IsShow());
  EXPECT_EQ(shows, 1);
  StepSeconds(0.2);
  EXPECT_NEAR(p->transform()->localScale().x, 1, 1e-5);
  EXPECT_FLOAT_EQ(p->canvasGroup->alpha, 1);
  p->Show();  // again while shown: the animation restarts and OnShow runs again
  EXPECT_EQ(shows, 2);
  p->Hide();
  // The state flips within the call; alpha and scale are checked only after 0.2 s of animation.
  EXPECT_FALSE(p->IsShow());
  EXPECT_EQ(hides, 1);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(p->canvasGroup->alpha, 0);
  // A bound instead of a comparison with 0, so the popup may end at a tiny leftover scale.
  EXPECT_LT(p->transform()->localScale().x, 0.01f);
}

TEST_F(PopupTest, TapOutsideTheInterfaceClosesUnlessDisabled) {
  struct Case {
    bool disableAutoHide;
    Vector2 tap;
    bool staysOpen;
  };
  // The first two rows share the tap and differ only in the flag, so the flag alone explains the
  // result. The third keeps the flag off and moves the tap.
  const Case cases[] = {
      {false, kOffPopup, false},
      {true, kOffPopup, true},
      {false, kOnPopup, true},  // a tap on the popup itself is on the interface
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "disableAutoHide " << c.disableAutoHide << " tap y " << c.tap.y);
    PopupAnimationBase* p = MakePopup({.disableAutoHide = c.disableAutoHide});
    p->Show();
    // Frames pass between Show and the tap, so the tap is not handled in the frame that opened the
    // popup.
    StepFrames(2);
    Tap(c.tap);
    EXPECT_EQ(p->IsShow(), c.staysOpen);
    // Popups of earlier rows stay in the scene. Without this, the one left open by the second row
    // would still sit at the centre, where the third row taps.
    p->Hide();
    StepSeconds(0.2);
    p->gameObject()->SetActive(false);
  }
}

TEST_F(PopupTest, HideAllSparesOnlyThePopupsThatOptOut) {
  PopupAnimationBase* plain = MakePopup({});
  PopupAnimationBase* sticky = MakePopup({.disableAllAutoHide = true});
  PopupAnimationBase* closed = MakePopup({});
  int closedHides = 0;
  closed->OnHide.Add(Listener<>::Bind(this, 1, [&] { ++closedHides; }));
  plain->Show();
  sticky->Show();
  // No frame is stepped before the checks, so the popups have to react inside RaiseEvent.
  Raise(EventNameType::HIDE_ALL_POPUP);
  EXPECT_FALSE(plain->IsShow());
  EXPECT_TRUE(sticky->IsShow());
  EXPECT_EQ(closedHides, 0);  // a hidden popup is not hidden again
}

TEST_F(PopupTest, OpeningAPopupClosesTheOthersOfItsGroupOnly) {
  // Handing the same channel address to both popups is what makes them a group; the outsider keeps
  // a null channel.
  auto& group = ChannelAssets::Get<PopupShowEventChannel>("Test popup group");
  PopupAnimationBase* first = MakePopup({.group = &group});
  PopupAnimationBase* second = MakePopup({.group = &group});
  PopupAnimationBase* outsider = MakePopup({});
  first->Show();
  outsider->Show();
  second->Show();
  EXPECT_FALSE(first->IsShow());
  EXPECT_TRUE(second->IsShow());
  EXPECT_TRUE(outsider->IsShow());
  second->Show();  // showing again does not close itself
  EXPECT_TRUE(second->IsShow());
  // The other direction: whichever member is shown last is the one that stays open.
  first->Show();
  EXPECT_FALSE(second->IsShow());

  // A destroyed popup leaves the group channel; the others still hear it.
  platform::Destroy(first->gameObject());
  // The frame gives the destruction time to take effect. Of the two listeners only the one of
  // second is left, as outsider never had a channel.
  StepFrames(1);
  EXPECT_EQ(group.OnEventRaised().size(), 1u);
}

TEST_F(PopupTest, EveryShowOfATypedPopupIsLoggedWithTheSceneName) {
  PopupAnimationBase* typed = MakePopup({.type = PopupType::SHOP});
  PopupAnimationBase* untyped = MakePopup({});
  typed->Show();
  typed->Hide();
  typed->Show();
  untyped->Show();
  // Four calls give two lines: typed is shown twice, while its Hide and the popup of type NONE add
  // nothing.
  ASSERT_EQ(analytics.lines.size(), 2u);
  for (const auto& [scene, type] : analytics.lines) {
    EXPECT_EQ(scene, platform::Engine::Instance().activeScene().name());
    EXPECT_EQ(type, PopupType::SHOP);
  }
}

// A window: full-screen background button, a 600 x 600 content resting at y 100 with a close
// button in its top right corner.
class SmoothPopupTest : public PopupTest {
 protected:
  // backgroundInteractable is the button's state as the scene sets it; useContentMove picks the
  // drop-in or the plain appearance. Each call points background at the new window's button.
  PopupSmoothShow* MakeWindow(bool backgroundInteractable, bool useContentMove = true) {
    platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
    GameObject* root = ui::Object("Window", canvas);
    ui::Rect(root)->Stretch();
    auto* group = root->AddComponent<platform::CanvasGroup>();
    GameObject* bg = ui::Object("Background", root);
    ui::Rect(bg)->Stretch();
    // Starts at alpha 1, so the 0.8 found after the drop-in must come from the window itself.
    auto* bgImage = ui::AddImage(bg, "", platform::Color{0, 0, 0, 1});
    background = bg->AddComponent<ButtonAnimationClick>();
    background->interactable = backgroundInteractable;
    GameObject* content =
        ui::Place(ui::Object("Content", root), {0.5f, 0.5f}, {0, 100}, {600, 600});
    ui::AddImage(content, "panel");
    // Anchored at (1, 1) without an offset, the button lies inside the corner with its centre 50
    // in from both edges, which kClose relies on.
    GameObject* closeObj = ui::Place(ui::Object("Close", content), {1, 1}, {0, 0}, {100, 100});
    ui::AddImage(closeObj, "button_red");
    auto* closeBtn = closeObj->AddComponent<ButtonAnimationClick>();

    auto* w = root->AddComponent<PopupSmoothShow>();
    w->canvasGroup = group;
    w->contents = content;
    w->close = closeBtn;
    w->backGround = bgImage;
    w->useContentMove = useContentMove;
    w->openEventChannel = &ChannelAssets::Get<VoidEventChannel>("Test open window");
    w->OnSmoothComplete.Add(Listener<>::Bind(this, 1, [this] { ++smoothCompletes; }));
    w->SetStatsPopup(false);
    return w;
  }
  // Raises INIT before START_GAME, then runs a frame. Tests call it once the window's fields are
  // set and before showing it.
  void StartScene() {
    Raise(EventNameType::INIT);
    Raise(EventNameType::START_GAME);
    StepFrames(1);
  }

  ButtonAnimationBase* background = nullptr;
  // Counts for all windows of a test together, since each one made gets a listener on this
  // counter.
  int smoothCompletes = 0;
  // Where the close button sits once the content has settled, and a corner of the background.
  const Vector2 kClose{540 + 300 - 50, 960 + 100 + 300 - 50}, kCorner{60, 60};
};

TEST_F(SmoothPopupTest, OpenChannelDropsTheContentInWithTheButtonsOffUntilItLands) {
  PopupSmoothShow* w = MakeWindow(true);
  StartScene();
  // With the content resting at 100, the high point lies 75 above it and the low point 35 below.
  EXPECT_FLOAT_EQ(w->END_MOVE_Y, 100);
  EXPECT_FLOAT_EQ(w->MAX_MOVE_Y, 175);
  EXPECT_FLOAT_EQ(w->MIN_MOVE_Y, 65);
  // Keeps the scene's setting, because the drop-in turns the button off and has to know whether to
  // turn it on again.
  EXPECT_TRUE(w->backgroundBtnEnable);

  w->openEventChannel->RaiseEvent();
  EXPECT_TRUE(w->IsShow());
  // The window already counts as shown while its buttons are off, so IsShow does not tell whether
  // it can be closed by a tap.
  EXPECT_FALSE(w->close->Interactable());
  EXPECT_FALSE(background->Interactable());
  EXPECT_FLOAT_EQ(w->contents->transform().localPosition().y, PopupSmoothShow::DEFAULT_MOVE_Y);
  StepSeconds(0.2);
  EXPECT_NEAR(w->contents->transform().localPosition().y, 175, 1);
  // The angle is read as signed: -1.45, not 358.55.
  EXPECT_NEAR(w->contents->transform().localEulerAngles().z, -1.45f, 0.05f);
  // Out-quad at half time has covered 1 - 0.25 = 0.75 of the way, so alpha is about 0.8 * 0.75 =
  // 0.6.
  EXPECT_NEAR(w->backGround->color.a, 0.8f * (1 - 0.5f * 0.5f), 0.05f);  // out-quad half way
  // Taps while the content moves do nothing.
  Tap(kCorner);
  EXPECT_TRUE(w->IsShow());
  // About 0.8 s after opening the content has landed upright, and the buttons work again.
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(w->contents->transform().localPosition().y, 100);
  EXPECT_FLOAT_EQ(w->contents->transform().localEulerAngles().z, 0);
  EXPECT_FLOAT_EQ(w->backGround->color.a, 0.8f);
  EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 1);
  EXPECT_TRUE(w->close->Interactable());
  EXPECT_EQ(smoothCompletes, 1);

  Tap(kClose);
  EXPECT_FALSE(w->IsShow());
  EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 0);  // at once
}

TEST_F(SmoothPopupTest, BackgroundClosesOnlyWhenItsButtonIsInteractableInTheScene) {
  for (bool interactable : {true, false}) {
    SCOPED_TRACE(interactable);
    PopupSmoothShow* w = MakeWindow(interactable);
    StartScene();
    w->Show();
    // Long enough for the drop-in to end, so a button that is still off reflects the scene's
    // setting and not the animation.
    StepSeconds(1);
    EXPECT_EQ(background->Interactable(), interactable);
    Tap(kCorner);
    EXPECT_EQ(w->IsShow(), !interactable);
    w->Hide();
    w->gameObject()->SetActive(false);
  }
}

TEST_F(SmoothPopupTest, PlainAppearanceEnablesTheButtonsAtOnceAndCompletesWithTheFade) {
  PopupSmoothShow* w = MakeWindow(true, false);
  StartScene();
  w->Show();
  EXPECT_TRUE(w->IsShow());
  // Checked before any frame runs: alpha and buttons do not wait for the fade, only
  // OnSmoothComplete does.
  EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 1);
  EXPECT_TRUE(w->close->Interactable());
  EXPECT_EQ(smoothCompletes, 0);
  StepSeconds(0.45);
  EXPECT_EQ(smoothCompletes, 1);
}

TEST_F(SmoothPopupTest, ClosingDuringTheDropInStaysClosed) {
  PopupSmoothShow* w = MakeWindow(true);
  StartScene();
  w->Show();
  // At 0.1 s the content has not yet reached its high point, so the drop-in is still under way
  // when the event arrives.
  StepSeconds(0.1);
  Raise(EventNameType::HIDE_ALL_POPUP);
  // Outlasts the whole drop-in. Steps left running after the close would show up here as buttons
  // turned on or a counted completion.
  StepSeconds(1);
  EXPECT_FALSE(w->IsShow());
  EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 0);
  EXPECT_FALSE(w->close->Interactable());
  EXPECT_EQ(smoothCompletes, 0);
}

TEST_F(SmoothPopupTest, WindowsTakePartInExclusiveGroups) {
  auto& group = ChannelAssets::Get<PopupShowEventChannel>("Test popup group");
  PopupAnimationBase* small = MakePopup({.group = &group});
  PopupSmoothShow* w = MakeWindow(true);
  // Set before StartScene, so the window has its group when the start-up events arrive.
  w->popupShowEventChannel = &group;
  StartScene();
  small->Show();
  w->Show();
  // A plain popup gives way to a window, so a group can mix both kinds.
  EXPECT_FALSE(small->IsShow());
}

}  // namespace
