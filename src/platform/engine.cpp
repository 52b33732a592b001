/*
 * Runs the frame and owns what it drives: a persistent scene, a replaceable active scene, the
 * routine scheduler and the registered systems. Step goes through input, starts, updates, waiting
 * routines, tweens, late updates, camera and render, taking the persistent scene before the active
 * one. Destroyed objects are flushed after that, and queued scene loads come last, once the frame
 * has finished with the old scene. A load swaps in an empty scene, runs its builder, then tells
 * the listeners.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {
namespace {
// Never destroyed at exit: components may reach the engine from their OnDestroy, and static
// destruction order would make that unsafe. Reset() replaces it explicitly.
Engine* g_engine = nullptr;
}  // namespace

Engine& Engine::Instance() {
  if (!g_engine) g_engine = new Engine();
  return *g_engine;
}

void Engine::Reset() {
  if (g_engine) {
    // Scenes go first, while the engine (and its scheduler) is still reachable.
    g_engine->activeScene_.reset();
    g_engine->persistentScene_.reset();
    g_engine->routines_->StopEverything();
    delete g_engine;
    g_engine = nullptr;
  }
  // Advances even when there was no engine to delete.
  ++generation_;
  Time::Reset();
  Application::Reset();
  AudioEngine::Reset();
  Localization::Reset();
}

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>()),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene_(std::make_unique<Scene>("")) {}

int Engine::AddSystem(FramePhase phase, std::function<void()> system) {
  int id = nextSystemId_++;
  systems_.push_back(std::make_unique<System>(System{id, phase, std::move(system)}));
  return id;
}

void Engine::RemoveSystem(int id) {
  for (auto it = systems_.begin(); it != systems_.end(); ++it) {
    if ((*it)->id != id) continue;
    // A running phase may still hold a raw pointer to this system, so it is parked here and freed
    // only when the outermost phase ends.
    if (runningPhases_ > 0) removedSystems_.push_back(std::move(*it));
    systems_.erase(it);
    return;
  }
}

void Engine::RunPhase(FramePhase phase) {
  // The systems as the phase starts run, even one that an earlier one removes; one added now
  // waits for the next phase. A nested phase takes its own list.
  std::vector<System*> local;
  // The outermost phase reuses one member list to avoid allocating each time; a nested one must
  // not clear the list its caller is still walking.
  std::vector<System*>& list = runningPhases_ == 0 ? phaseSystems_ : local;
  list.clear();
  for (auto& s : systems_) {
    if (s->phase == phase) list.push_back(s.get());
  }
  ++runningPhases_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->run) list[i]->run();
  }
  if (--runningPhases_ == 0) removedSystems_.clear();
}

void Engine::Step(float realDelta) {
  inFrame_ = true;
  Time::BeginFrame(realDelta);
  RunPhase(FramePhase::Input);
  // Starts come before updates, so a component gets Start ahead of its first Update.
  persistentScene_->RunStarts();
  activeScene_->RunStarts();
  persistentScene_->RunUpdates();
  activeScene_->RunUpdates();
  routines_->ResumeFrameWaits();
  RunPhase(FramePhase::Tweens);
  persistentScene_->RunLateUpdates();
  activeScene_->RunLateUpdates();
  RunPhase(FramePhase::Camera);
  RunPhase(FramePhase::Render);
  routines_->ResumeEndOfFrame();
  persistentScene_->FlushDestroyed();
  activeScene_->FlushDestroyed();
  // Cleared first, so a LoadScene call made while pending loads are processed activates at once
  // rather than being queued.
  inFrame_ = false;
  scenes_.ProcessPending();
}

void Engine::RunHeadless(double gameSeconds, float frameSeconds) {
  // The loop's small margin absorbs rounding in the summed frame times, which could otherwise cost
  // one extra frame.
  double end = Time::time() + gameSeconds;
  while (Time::time() + 1e-9 < end && !Application::quitRequested()) Step(frameSeconds);
}

void Engine::BroadcastPause(bool paused) {
  persistentScene_->BroadcastPause(paused);
  activeScene_->BroadcastPause(paused);
}

void Engine::BroadcastQuit() {
  // Quit is broadcast once per engine; the flag is set before the hooks, so a call from inside one
  // returns here.
  if (quitSent_) return;
  quitSent_ = true;
  persistentScene_->BroadcastQuit();
  activeScene_->BroadcastQuit();
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
  // The old scene's teardown may still reach the engine, so it goes before the new one lands.
  activeScene_.reset();
  activeScene_ = std::move(scene);
}

// Registering a name again replaces its builder, so names stay unique.
void SceneManager::Register(const std::string& name, Builder builder) {
  for (auto& [n, b] : builders_) {
    if (n == name) {
      b = std::move(builder);
      return;
    }
  }
  builders_.emplace_back(name, std::move(builder));
}

bool SceneManager::Has(const std::string& name) const {
  return std::any_of(builders_.begin(), builders_.end(),
                     [&](const auto& p) { return p.first == name; });
}

const std::string& SceneManager::activeSceneName() const {
  return Engine::Instance().activeScene().name();
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("scene '" + name + "' is not registered");
    return;
  }
  // Replacing the scene in mid-frame would destroy objects whose hooks are still running, so the
  // load waits for the end of Step.
  if (Engine::Instance().inFrame()) {
    pending_.push_back({name, nullptr});
  } else {
    Activate(name);
  }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Has(name)) {
    Log::Error("scene '" + name + "' is not registered");
    // Marked done at once, so code polling the operation does not wait for a scene that will never
    // load.
    op->isDone = true;
    return op;
  }
  pending_.push_back({name, op});
  return op;
}

void SceneManager::ProcessPending() {
  if (pending_.empty()) return;
  // Taken out before the loop, so entries put back or added during it wait for the next call
  // instead of being handled again in this one.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) {
    if (!p.op) {
      Activate(p.name);
      continue;
    }
    // A background load shows progress over a few frames before it may activate.
    if (p.op->progress < 0.9f) {
      // From 0, three passes give 0.3, 0.6 and 0.9; the fourth activates the scene if that is
      // allowed, and otherwise the load stays queued at 0.9.
      p.op->progress = std::min(0.9f, p.op->progress + 0.3f);
      pending_.push_back(std::move(p));
      continue;
    }
    if (!p.op->allowSceneActivation) {
      pending_.push_back(std::move(p));
      continue;
    }
    Activate(p.name);
    p.op->progress = 1.f;
    p.op->isDone = true;
    if (p.op->completed) p.op->completed();
  }
}

void SceneManager::Activate(const std::string& name) {
  Builder builder;
  for (auto& [n, b] : builders_) {
    // Copied rather than referenced, because a builder that registers scenes may reallocate the
    // list.
    if (n == name) builder = b;
  }
  Engine& engine = Engine::Instance();
  engine.ReplaceActiveScene(std::make_unique<Scene>(name));
  Scene& scene = engine.activeScene();
  {
    // The inner block ends the build scope before the listeners are told.
    Scene::BuildScope build(scene);
    if (builder) builder(scene);
  }
  // Walks a copy, so listeners may add or remove others; one removed during the loop is still
  // called this time.
  auto listeners = loadedListeners_;
  for (auto& [id, l] : listeners) l(scene);
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  int id = nextListenerId_++;
  loadedListeners_.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  std::erase_if(loadedListeners_, [id](const auto& p) { return p.first == id; });
}

GameObject* CreateGameObject(std::string name, GameObject* parent) {
  // A child joins its parent's scene, which may be the persistent one; without a parent the object
  // goes to the active scene.
  Scene* scene = parent ? parent->scene() : &Engine::Instance().activeScene();
  return scene->CreateGameObject(std::move(name), parent);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Engine& engine = Engine::Instance();
  // Scenes exchange whole trees, so keeping a child also keeps its root and everything under it.
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  if (root->scene() != &engine.persistentScene()) {
    root->scene()->MoveRootTo(root, engine.persistentScene());
  }
}

void Destroy(GameObject* object) {
  if (object) object->scene()->Destroy(object);
}

}  // namespace platform
