#pragma once
// The play scene on a chosen content folder (the test catalogue, tests/fixtures/content, with
// floors registered for its layouts; or the shipped assets): a save store, a null device of a
// phone's size with the engine's drawing and input, and the scene registered. Helpers load the
// scene until its game has started and tap objects through the event system as a finger would.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/save_store_fixture.h"
#include "grid/grid.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/render_device.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/templates.h"
#include "scenes/gameplay_scene.h"
#include "ui/sound_manager.h"

namespace scene_testing {

class PlaySceneTest : public save_testing::SaveStoreTest {
 protected:
  enum class Content { TestCatalogue, Shipped };

  explicit PlaySceneTest(Content content = Content::TestCatalogue) : content_(content) {}

  void SetUp() override {
    SaveStoreTest::SetUp();
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(ContentRoot());
    InstallPlayScene();
  }
  void TearDown() override {
    SaveStoreTest::TearDown();
    platform::Resources::SetRoot(oldRoot_);
  }

  std::filesystem::path ContentRoot() const {
    return content_ == Content::Shipped ? std::filesystem::path(SNACKBAR_TEST_ASSETS)
                                        : std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "content";
  }

  // The drawing and input systems belong to one engine: after an engine reset, install them
  // again with the play scene.
  void InstallPlayScene() {
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    platform::Screen::SetSize(1080, 1920);
    RegisterGamePlayScene();
    if (content_ != Content::TestCatalogue) return;
    for (const char* floor : {"FloorTown", "FloorHarbour"}) {
      platform::Templates::Register(
          floor, [](platform::GameObject* p) { return platform::CreateGameObject("Floor", p); });
    }
  }

  // Loads the play scene and steps until its game has started (or `maxFrames` have passed);
  // a load that did not start or reported a configuration error fails the test.
  MapLoadManager* LoadUntilStarted(int maxFrames = 600) {
    platform::Engine::Instance().scenes().LoadScene(kGamePlaySceneName);
    return StepUntilStarted(maxFrames);
  }
  MapLoadManager* StepUntilStarted(int maxFrames = 600) {
    MapLoadManager* driver = MapLoadManager::Instance();
    for (int i = 0; i < maxFrames && !(driver && driver->isGameStart); ++i) {
      StepFrames(1);
      driver = MapLoadManager::Instance();
    }
    EXPECT_TRUE(driver && driver->isGameStart && driver->ConfigurationError().empty())
        << (!driver                ? "no driver"
            : !driver->isGameStart ? "the game did not start"
                                   : driver->ConfigurationError());
    return driver;
  }

  // A finger's tap on the middle of the object (of its rectangle, where it has one; its pivot
  // may be on an edge, which round art leaves clear), pressed and released over two frames:
  // objects of the screen canvases are in screen pixels, those of the map are seen through the
  // camera.
  void Tap(const platform::GameObject* object) {
    ASSERT_TRUE(object->activeInHierarchy()) << object->name() << " is not on screen";
    platform::Vector3 p = object->transform().position();
    if (auto* rect = object->GetComponent<platform::RectTransform>()) {
      const platform::Vector2 middle = rect->rect().center();
      p = object->transform().TransformPoint({middle.x, middle.y, 0});
    }
    auto* canvas = object->GetComponentInParent<platform::Canvas>();
    if (!canvas || canvas->effectiveRenderMode() == platform::RenderMode::WorldSpace) {
      p = platform::Camera::main()->WorldToScreenPoint(p);
    }
    TapAt({p.x, p.y});
  }
  void Tap(const platform::Component* c) { Tap(c->gameObject()); }
  void TapAt(platform::Vector2 screen) {
    platform::Input::PushPointerDown(screen);
    StepFrames(1);
    platform::Input::PushPointerUp(screen);
    StepFrames(1);
  }

 private:
  Content content_;
  std::filesystem::path oldRoot_;
};

}  // namespace scene_testing
