#pragma once
// The play scene on the test catalogue (tests/fixtures/content): a save store, a null device of
// a phone's size with the engine's drawing and input, and the scene with the test layouts'
// floors registered.

#include <filesystem>
#include <memory>

#include "data/save_store_fixture.h"
#include "grid/grid.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/render_device.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/templates.h"
#include "scenes/gameplay_scene.h"
#include "ui/sound_manager.h"

namespace scene_testing {

class PlaySceneTest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "content");
    ResetCatalogues();
    InstallPlayScene();
  }
  void TearDown() override {
    platform::Engine::Reset();
    platform::Graphics::Reset();
    ResetCatalogues();
    platform::Resources::SetRoot(oldRoot_);
    SaveStoreTest::TearDown();
  }

  static void ResetCatalogues() {
    MapManager::ResetInstance();
    Grid::ResetInstance();
    SoundManager::ResetInstance();
  }
  // The drawing and input systems belong to one engine: after an engine reset, install them
  // again with the play scene.
  static void InstallPlayScene() {
    platform::Graphics::Reset();
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    platform::Screen::SetSize(1080, 1920);
    RegisterGamePlayScene();
    for (const char* floor : {"FloorTown", "FloorHarbour"}) {
      platform::Templates::Register(
          floor, [](platform::GameObject* p) { return platform::CreateGameObject("Floor", p); });
    }
  }

 private:
  std::filesystem::path oldRoot_;
};

}  // namespace scene_testing
