/*
 * Switches scenes, either directly or behind a transition. Instance builds the loader on first
 * access, and Setup reads its settings, spawns the default transition and subscribes to loaded
 * scenes. LoadScene picks a transition and hands it a callback that starts the LoadSceneAnim
 * routine, which runs the load and feeds its progress to the transition. Listeners hear
 * BeforeExitScene before the load is requested and OnSceneReady from the callback given to
 * EndLoad.
 */
#include "common/load_scene_manager.h"

#include "core/ddol.h"
#include "core/load_source.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace KVR::Common {

LoadSceneManager& LoadSceneManager::Instance() {
  if (instance) return *instance;
  platform::GameObject* host = DDOL::Instance().gameObject();
  platform::GameObject* canvas = LoadSource::LoadTemplate(kCanvasTemplate, host);
  if (!canvas) {
    platform::Log::Error(std::string("no template \"") + kCanvasTemplate +
                         "\"; the scene loader runs without a canvas of its own");
    canvas = platform::CreateGameObject(kCanvasTemplate, host);
  }
  auto* manager = canvas->GetComponent<LoadSceneManager>();
  if (!manager) manager = canvas->AddComponent<LoadSceneManager>();
  // Set before Setup, so an Instance() call made while Setup runs finds this loader instead of
  // building a second.
  instance = manager;
  manager->Setup();
  return *manager;
}

void LoadSceneManager::ResetNotifications() {
  BeforeExitScene.Clear();
  OnLoadSceneDone.Clear();
  OnLoadingScene.Clear();
  OnSceneReady.Clear();
}

void LoadSceneManager::Setup() {
  setting = LoadSceneSettings::Load();
  SetupCanvas();
  if (!setting.loadSceneAnimDefault.empty()) {
    // Kept out of listAnim, so RemoveAllAnimObj leaves the default transition alive.
    animDefault = SpawnAnim(setting.loadSceneAnimDefault);
    if (animDefault) animDefault->SetupDefault();
  }
  sceneLoadedListener_ =
      platform::Engine::Instance().scenes().AddSceneLoadedListener([this](platform::Scene& scene) {
        SetupCanvas();
        OnLoadSceneDone(scene.name());
      });
}

void LoadSceneManager::SetupCanvas() {
  auto* canvas = GetComponent<platform::Canvas>();
  if (!canvas) return;
  // Drawn by the new scene's camera, above everything the scene draws.
  canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
  canvas->sortingLayerName = setting.layer;
  canvas->sortingOrder = setting.orderInLayer;
}

AnimLoadSceneBase* LoadSceneManager::GetAnim(const std::string& animPrefab) {
  // A template's class is known only once it has been spawned, so the first request spawns a copy.
  // If templates A and B share a class, B's first copy is destroyed and A's returned; later
  // requests for B are answered here without spawning.
  auto known = templateClass_.find(animPrefab);
  if (known != templateClass_.end()) {
    for (AnimLoadSceneBase* anim : listAnim) {
      if (std::type_index(typeid(*anim)) == known->second) return anim;
    }
  }
  AnimLoadSceneBase* anim = SpawnAnim(animPrefab);
  if (!anim) return nullptr;
  const std::type_index type(typeid(*anim));
  templateClass_.insert_or_assign(animPrefab, type);
  // Another template of a class already spawned shares that transition.
  for (AnimLoadSceneBase* existing : listAnim) {
    if (std::type_index(typeid(*existing)) == type) {
      platform::Destroy(anim->gameObject());
      return existing;
    }
  }
  listAnim.push_back(anim);
  return anim;
}

AnimLoadSceneBase* LoadSceneManager::SpawnAnim(const std::string& animPrefab) {
  platform::GameObject* spawned = LoadSource::LoadTemplate(animPrefab, gameObject());
  AnimLoadSceneBase* anim = spawned ? spawned->GetComponent<AnimLoadSceneBase>() : nullptr;
  if (!anim) {
    platform::Log::Error("Cannot spawn anim " + animPrefab);
    if (spawned) platform::Destroy(spawned);
  }
  return anim;
}

void LoadSceneManager::LoadScene(const std::string& sceneName, const std::string& animPrefab,
                                 std::function<void()> onDone, LoadType loadSceneType) {
  // Resources are read on demand and not cached, so there is nothing to release first.
  switch (loadSceneType) {
    case LoadType::Default:
      // This route uses neither onDone nor animPrefab and leaves LastScene as it was.
      BeforeExitScene();
      platform::Engine::Instance().scenes().LoadScene(sceneName);
      return;
    case LoadType::LoadSceneAnim: {
      AnimLoadSceneBase* anim = animPrefab.empty() ? animDefault : GetAnim(animPrefab);
      if (!anim) {
        // A template without a transition was logged where it failed to spawn.
        if (animPrefab.empty())
          platform::Log::Error("Cannot spawn anim " + setting.loadSceneAnimDefault);
        return;
      }
      // Captures copies of the name and onDone, because the transition may call back after
      // LoadScene has returned and its reference parameters are gone.
      anim->BeforeLoad(sceneName, [this, anim, sceneName, onDone] {
        StartRoutine(LoadSceneAnim(anim, sceneName, onDone));
      });
      return;
    }
  }
}

// The name and callback are taken by value: the coroutine suspends at co_await and can outlive the
// caller's own variables.
platform::Routine LoadSceneManager::LoadSceneAnim(AnimLoadSceneBase* anim, std::string sceneName,
                                                  std::function<void()> onDone) {
  anim->StartLoad(sceneName);
  // Read before the load is requested, as the active scene may be the new one afterwards.
  const std::string leaving = CurrentScene();
  BeforeExitScene();
  auto op = platform::Engine::Instance().scenes().LoadSceneAsync(sceneName);
  LastScene = leaving;
  bool halfWay = false;
  while (!op->isDone) {
    anim->UpdateLoad(op->progress);
    // Progress stays above 0.5 on later frames; the flag holds the notification to one call per
    // load.
    if (!halfWay && op->progress > 0.5f) {
      halfWay = true;
      OnLoadingScene();
    }
    co_await platform::NextFrame{};
  }
  if (onDone) onDone();
  anim->EndLoad(sceneName, [sceneName] { OnSceneReady(sceneName); });
}

std::string LoadSceneManager::CurrentScene() {
  return platform::Engine::Instance().scenes().activeSceneName();
}

void LoadSceneManager::RemoveAllAnimObj() {
  for (AnimLoadSceneBase* anim : listAnim) platform::Destroy(anim->gameObject());
  listAnim.clear();
  // Cleared together with the list, so the next GetAnim spawns afresh.
  templateClass_.clear();
}

void LoadSceneManager::OnDestroy() {
  // A copy of the component that is not the current instance must neither clear the shared pointer
  // nor remove a listener it did not register.
  if (instance != this) return;
  instance = nullptr;
  platform::Engine::Instance().scenes().RemoveSceneLoadedListener(sceneLoadedListener_);
}

}  // namespace KVR::Common
