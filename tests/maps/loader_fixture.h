#pragma once
// A play-scene driver on the test catalogue: a fresh engine and save store per test, the
// fixture content as the resource folder, and a MapLoadManager built with its screens, a floor
// and a spawner table the test can fill before the driver wakes.

#include <functional>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "core/game_manager.h"
#include "data/save_store_fixture.h"
#include "grid/grid.h"
#include "grid/grid_path.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "scenes/play_scene_spawners.h"

namespace maps_test {

class LoaderTest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(ContentRoot());
    // Drivers start from the play scene's table, as in the game.
    MapSpawners::Installed() = PlaySceneSpawners();
    // The floors of the town and harbour layouts; the summit's stays missing (error cases).
    for (const char* floor : {"FloorTown", "FloorHarbour"}) {
      platform::Templates::Register(floor, [floor](platform::GameObject* parent) {
        return platform::CreateGameObject(floor, parent);
      });
    }
    platform::Templates::Register("Decoration", [](platform::GameObject* parent) {
      platform::GameObject* o = platform::CreateGameObject("Decoration", parent);
      o->AddComponent<platform::SpriteRenderer>();
      return o;
    });
  }
  void TearDown() override {
    SaveStoreTest::TearDown();
    platform::Resources::SetRoot(oldRoot_);
  }

  // The saved state a test starts from; call before MakeDriver.
  void SaveState(int mapCurrentId, bool isSelectTheme) {
    Data().mapCurrentId = mapCurrentId;
    Data().mapGroupThemeData.isSelectTheme = isSelectTheme;
  }

  // Builds the driver; `configure` runs before it wakes (and so before the theme gate).
  MapLoadManager* MakeDriver(const std::function<void(MapLoadManager&)>& configure = {}) {
    platform::Scene& scene = platform::Engine::Instance().activeScene();
    platform::Scene::BuildScope build(scene);
    platform::GameObject* root = platform::CreateGameObject("Map");
    platform::GameObject* floor = platform::CreateGameObject("GridPath", root);
    gridPath_ = floor->AddComponent<GridPath>();
    gridPath_->girdSize = {12, 14};
    driver_ = root->AddComponent<MapLoadManager>();
    driver_->gridPath = gridPath_;
    driver_->tileMap = platform::CreateGameObject("TileMap", root);
    driver_->canvas = platform::CreateGameObject("Canvas", root);
    driver_->mapEnvironment = platform::CreateGameObject("Environment", root);
    driver_->selectTheme = Screen("SelectTheme", root);
    driver_->loading = Screen("Loading", root);
    driver_->nextMap = Screen("NextMap", root);
    driver_->errorPanel = Screen("Error", root);
    if (configure) configure(*driver_);
    return driver_;
  }

  // Frame numbers at which the registry's void events were raised, from now on.
  void RecordEvent(EventNameType type) {
    GameManager::Instance().RegisterEvent(
        type, Listener<>::Bind(this, static_cast<std::uintptr_t>(type), [this, type] {
          raised_.push_back({type, Frame()});
        }));
  }
  struct Raised {
    EventNameType type;
    int64_t frame;
  };
  std::vector<EventNameType> RaisedTypes() const {
    std::vector<EventNameType> types;
    for (const Raised& r : raised_) types.push_back(r.type);
    return types;
  }
  // The frame of the first raise of `type`, or -1.
  int64_t FrameOf(EventNameType type) const {
    for (const Raised& r : raised_) {
      if (r.type == type) return r.frame;
    }
    return -1;
  }
  static int64_t Frame() { return platform::Time::frameCount(); }

  // Steps until START_GAME has been raised (or a generous bound passed).
  void StepUntilStarted(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && FrameOf(EventNameType::START_GAME) < 0; ++i) StepFrames(1);
  }

  MapLoadManager* driver_ = nullptr;
  GridPath* gridPath_ = nullptr;
  std::vector<Raised> raised_;

 private:
  static platform::GameObject* Screen(const char* name, platform::GameObject* parent) {
    platform::GameObject* o = platform::CreateGameObject(name, parent);
    o->SetActive(false);
    return o;
  }
  std::filesystem::path oldRoot_;
};

}  // namespace maps_test
