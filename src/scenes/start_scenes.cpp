#include "scenes/start_scenes.h"

#include "common/init_scene_manager.h"
#include "common/load_scene_settings.h"
#include "core/first_scene_init.h"
#include "data/data_manager.h"
#include "platform/art_palette.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "scenes/load_scene_templates.h"
#include "services/bootstrap.h"
#include "services/ga_analytics_sinks.h"
#include "services/remote_config_manager.h"

namespace {

using platform::GameObject;
namespace P = platform::Palette;
namespace ui = platform::ui;

GameObject* MainCamera() {
  GameObject* cam = platform::CreateGameObject("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = P::kCream;
  return cam;
}

// The splash the clouds close over: the game's name on the warm cream of its panels.
void Splash() {
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* icon = ui::Place(ui::Object("Icon", canvas), {0.5f, 0.5f}, {0, 180}, {360, 360});
  ui::AddImage(icon, "burger");
  GameObject* title = ui::Place(ui::Object("Title", canvas), {0.5f, 0.5f}, {0, -110}, {1000, 160});
  platform::Text* text =
      ui::AddText(title, "Snackbar Tycoon", 104, P::kCream, platform::FontFace::Bold);
  text->outlineColor = P::kOutline;
  text->outlineWidth = 0.3f;
}

// Stays for the run: the play scene reads the music experiment from it on every map.
void StartRemoteConfig() {
  GameObject* host = platform::CreateGameObject("RemoteConfigManager");
  platform::DontDestroyOnLoad(host);
  host->AddComponent<RemoteConfigManager>()->LoadRemoteConfig();
}

void BuildFirstScene(platform::Scene&) {
  MainCamera();
  Splash();
  auto* init = platform::CreateGameObject("FirstSceneInit")->AddComponent<FirstSceneInit>();
  init->nextScene = kLoaderSceneName;
  // The save store first, so every later part finds the player's data; then the loader and
  // the ads.
  init->onSetup = {&DataManager::Preload, &KVR::Common::LoadSceneSettings::Preload,
                   &Bootstrap::Preload};
  init->onReady = {&GAAnalyticsSinks::Start, &StartRemoteConfig};
}

void BuildLoaderScene(platform::Scene&) {
  MainCamera();
  Splash();
  platform::CreateGameObject("InitSceneManager")->AddComponent<InitSceneManager>();
}

}  // namespace

void RegisterStartScenes() {
  RegisterLoadSceneTemplates();
  platform::SceneManager& scenes = platform::Engine::Instance().scenes();
  scenes.Register(kFirstSceneName, BuildFirstScene);
  scenes.Register(kLoaderSceneName, BuildLoaderScene);
}
