#pragma once
// The scene loader: loads a scene at once or behind a transition, and tells the game when a
// scene is about to be left, when it has loaded, when the load is half way and when the
// transition has ended.
//
// It lives on the loader canvas, a copy of the template "Load scene canvas" under the persistent
// host DDOL, made on first access; its transitions are spawned under it, one per transition
// class, and kept for the whole process.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/anim_load_scene_base.h"
#include "common/load_scene_settings.h"
#include "core/listener_list.h"
#include "platform/component.h"

namespace KVR::Common {

class LoadSceneManager : public platform::Component {
 public:
  static constexpr const char* kCanvasTemplate = "Load scene canvas";

  enum class LoadType : int { Default = 0, LoadSceneAnim = 1 };

  // Made on first use; lives until its reset.
  static LoadSceneManager& Instance();
  static bool HasInstance() { return instance != nullptr; }
  static void Preload() { Instance(); }
  // Empties the static notifications (tests; the loader itself goes with an engine reset).
  static void ResetNotifications();

  static inline ListenerChain<> BeforeExitScene;
  static inline ListenerChain<const std::string&> OnLoadSceneDone;
  static inline ListenerChain<> OnLoadingScene;  // once per animated load, past half way
  static inline ListenerChain<const std::string&> OnSceneReady;

  LoadSceneSettings setting;
  AnimLoadSceneBase* animDefault = nullptr;
  std::vector<AnimLoadSceneBase*> listAnim;  // at most one per transition class
  std::string LastScene;                     // left by the last animated load

  // `animPrefab` names a transition template; empty uses the default transition. `onDone` runs
  // when an animated load has finished, before the transition uncovers the new scene.
  void LoadScene(const std::string& sceneName, const std::string& animPrefab = "",
                 std::function<void()> onDone = {}, LoadType loadSceneType = LoadType::Default);
  static std::string CurrentScene();
  void RemoveAllAnimObj();

  void OnDestroy() override;

 private:
  void Setup();
  void SetupCanvas();
  // The spawned transition of the template's class, spawned on first use; null when the
  // template has no transition.
  AnimLoadSceneBase* GetAnim(const std::string& animPrefab);
  AnimLoadSceneBase* SpawnAnim(const std::string& animPrefab);
  platform::Routine LoadSceneAnim(AnimLoadSceneBase* anim, std::string sceneName,
                                  std::function<void()> onDone);

  static inline LoadSceneManager* instance = nullptr;

  std::unordered_map<std::string, std::type_index> templateClass_;
  int sceneLoadedListener_ = 0;
};

}  // namespace KVR::Common
