#pragma once

#include <cstdint>
// The frame loop and the process-wide engine state: the persistent scene, the active scene,
// scene loading, routines and the systems other parts plug into the frame (input, tweens,
// rendering).
//
// One frame: input -> Start/Update -> routines -> tweens -> LateUpdate -> camera -> render ->
// end-of-frame waits -> destroyed objects -> scene switches.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/scene.h"

namespace platform {

enum class FramePhase { Input, Tweens, Camera, Render };

struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  // While false the load stops at 0.9 and waits; the new scene appears once it turns true.
  bool allowSceneActivation = true;
  std::function<void()> completed;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const;
  // Replaces the active scene at the end of the current frame (at once outside a frame).
  void LoadScene(const std::string& name);
  // Loads over a few frames with progress, then replaces the active scene.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const;

  int AddSceneLoadedListener(std::function<void(Scene&)> listener);
  void RemoveSceneLoadedListener(int id);

 private:
  friend class Engine;
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };
  void ProcessPending();
  void Activate(const std::string& name);

  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<Pending> pending_;
  std::vector<std::pair<int, std::function<void(Scene&)>>> loadedListeners_;
  int nextListenerId_ = 1;
};

class Engine {
 public:
  // Made on first use; lives until its reset.
  static Engine& Instance();
  // Drops every scene, routine, system and registration: a fresh engine (tests).
  static void Reset();
  // Counts resets: handles and pointers taken before a reset are stale when it has changed.
  static uint64_t Generation() { return generation_; }

  Scene& activeScene() { return *activeScene_; }
  // Objects moved here survive scene changes.
  Scene& persistentScene() { return *persistentScene_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return *routines_; }

  int AddSystem(FramePhase phase, std::function<void()> system);
  void RemoveSystem(int id);

  // One frame of `realDelta` seconds.
  void Step(float realDelta);
  // Steps fixed frames until `gameSeconds` of game time have passed or a quit is requested.
  void RunHeadless(double gameSeconds, float frameSeconds = 1.f / 60.f);
  bool inFrame() const { return inFrame_; }

  // Sends the quit notification once; later calls do nothing.
  void BroadcastQuit();

 private:
  // The application reports pauses; the scene manager swaps the active scene.
  friend class Application;
  friend class SceneManager;

  static inline uint64_t generation_ = 0;
  Engine();
  void RunPhase(FramePhase phase);
  void BroadcastPause(bool paused);
  void ReplaceActiveScene(std::unique_ptr<Scene> scene);

  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  SceneManager scenes_;
  struct System {
    int id;
    FramePhase phase;
    std::function<void()> run;
  };
  // Held by pointer so a phase walks a reused list of them instead of a copy of the functions;
  // one removed while a phase runs is kept alive until the phase ends.
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> phaseSystems_;
  std::vector<std::unique_ptr<System>> removedSystems_;
  int runningPhases_ = 0;
  int nextSystemId_ = 1;
  bool inFrame_ = false;
  bool quitSent_ = false;
};

// Creates an object in the parent's scene, or in the active scene for a root object.
GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);
void Destroy(GameObject* object);

}  // namespace platform
