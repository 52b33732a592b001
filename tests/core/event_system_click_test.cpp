// EVENT_SYSTEM_CLICK from real taps: true on the interface, false elsewhere, nothing while a
// tutorial step is on screen; and SetLockDrag keeping a drag on a panel from panning.

#include <gtest/gtest.h>

#include <vector>

#include "core/event_system_manager.h"
#include "core/game_manager.h"
#include "core/set_lock_drag.h"
#include "platform/camera.h"
#include "platform/collider_2d.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"

namespace {

using platform::Vector2;
namespace ui = platform::ui;

class EventSystemClickTest : public testing_support::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    platform::GameObject* camObj = platform::CreateGameObject("Camera");
    camObj->AddComponent<platform::Camera>()->orthographicSize = 5;
    input = camObj->AddComponent<platform::TouchInputController>();
    auto* touch = camObj->AddComponent<platform::MobileTouchCamera>();
    touch->camZoomMin = touch->camZoomMax = 5;
    touch->boundaryMin = {-50, -50};
    touch->boundaryMax = {50, 50};
    manager = platform::CreateGameObject("EventSystem")->AddComponent<EventSystemManager>();
    canvas = ui::ScreenCanvas("Canvas");
    button =
        ui::Place(ui::Object("Button", canvas), {0.5f, 1}, {0, -100}, {300, 200});  // y 1620..1820
    ui::AddImage(button, "");
    // A world object under the camera's centre, not on the UI layer.
    platform::GameObject* machine = platform::CreateGameObject("Machine");
    machine->AddComponent<platform::BoxCollider2D>()->size = {2, 2};
    GameManager::Instance().RegisterEvent(
        EventNameType::EVENT_SYSTEM_CLICK,
        Listener<bool>::Bind(this, 0, [this](bool ui) { clicks.push_back(ui); }));
    StepFrames(1);
  }

  EventSystemManager* manager = nullptr;
  platform::TouchInputController* input = nullptr;
  platform::GameObject* canvas = nullptr;
  platform::GameObject* button = nullptr;
  std::vector<bool> clicks;
};

TEST_F(EventSystemClickTest, EachTapTellsWhetherItHitTheInterface) {
  Tap({540, 1700});  // the button
  Tap({540, 960});   // the machine in the world
  Tap({100, 300});   // empty floor
  EXPECT_EQ(clicks, (std::vector<bool>{true, false, false}));
  // Holding and dragging is one tap: raised on the press only.
  Drag({540, 1700}, {540, 900});
  EXPECT_EQ(clicks.size(), 4u);
  // An interface object off the UI layer does not count as the interface.
  button->SetLayer(platform::Layers::kDefault);
  Tap({540, 1700});
  EXPECT_EQ(clicks.back(), false);
}

TEST_F(EventSystemClickTest, NoTapIsReportedWhileATutorialStepIsOnScreen) {
  GameManager& registry = GameManager::Instance();
  registry.GetEvent<VoidEventChannel>(EventNameType::TUTORIAL_ACTIVATE)->RaiseEvent();
  Tap({540, 1700});
  Tap({540, 960});
  EXPECT_TRUE(clicks.empty());
  registry.GetEvent<IntEventChannel>(EventNameType::TUTORIAL_COMPLETE)->RaiseEvent(3);
  Tap({540, 1700});
  EXPECT_EQ(clicks, (std::vector<bool>{true}));
}

TEST_F(EventSystemClickTest, RaycastResultsListTheInterfaceBeforeTheWorld) {
  platform::GameObject* overlap =
      ui::Place(ui::Object("Overlap", canvas), {0.5f, 0.5f}, {0, 0}, {100, 100});
  ui::AddImage(overlap, "");
  MoveTo({540, 960});
  auto hits = EventSystemManager::GetEventSystemRaycastResults();
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "Overlap");
  EXPECT_EQ(hits[1].gameObject->name(), "Machine");
  EXPECT_TRUE(EventSystemManager::IsPointerOverUIElement());
}

TEST_F(EventSystemClickTest, DragFromALockedPanelDoesNotPanTheCamera) {
  button->AddComponent<SetLockDrag>();
  platform::Camera* cam = platform::Camera::main();
  Drag({540, 1700}, {540, 900});
  EXPECT_NEAR(cam->transform()->position().y, 0, 1e-4);
  Drag({540, 1000}, {540, 1400});
  EXPECT_LT(cam->transform()->position().y, -1);
  EXPECT_EQ(GameManager::Instance().TouchInput(), input);
}

}  // namespace
