#pragma once
// A scene owns its objects. Objects are created into it, built from templates, and destroyed
// with it; an explicit Destroy takes effect at the end of the frame so nothing disappears while
// the frame walks the component lists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace platform {

class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }

  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  // Marks the object and its children; they go at the end of the frame (at once outside one).
  void Destroy(GameObject* object);
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  // A root object by name, or a path from a root ("Canvas/Hud/Gold").
  GameObject* Find(const std::string& path) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // While a build is open, Awake and OnEnable wait until the outermost build closes, so the
  // components of a template see each other fully set up.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };
  bool building() const { return buildDepth_ > 0; }

 private:
  // The engine's frame drives the passes; objects keep their scene's lists up to date.
  friend class Engine;
  friend class GameObject;
  friend void DontDestroyOnLoad(GameObject* object);

  // The frame's passes over components in creation order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  // Moves a root object with its children into another scene (the persistent host).
  void MoveRootTo(GameObject* root, Scene& other);

  // Used by GameObject.
  void OnComponentAdded(Component* component);
  void RemoveRoot(GameObject* object);
  void AddRoot(GameObject* object);
  std::vector<GameObject*>& mutableRoots() { return roots_; }
  void AwakeAndEnable(Component* component);

  void DestroyNow(GameObject* object);
  void Teardown();
  void CloseBuild();
  template <class F>
  void ForEachComponent(F&& f);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> behaviours_;  // creation order; null once destroyed
  size_t holes_ = 0;                    // null entries in behaviours_
  // Components not started yet, in creation order; null once destroyed or moved.
  std::vector<Component*> unstarted_;
  // The components of one type, in creation order, as FindObjectsOfType reads them: scanned
  // says how far into behaviours_ they were looked for; destroyed and moved ones are taken out.
  struct TypeIndex {
    uint32_t slot;
    size_t scanned = 0;
    std::vector<std::pair<Component*, void*>> hits;  // the component and its T*
  };
  template <class T>
  TypeIndex& IndexOf() const;
  void ForgetUnstarted(Component* component);
  void ForgetInIndexes(Component* component);
  mutable std::vector<TypeIndex> typeIndexes_;
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> pendingDestroy_;
  int buildDepth_ = 0;
  int walking_ = 0;
  bool tearingDown_ = false;
};

template <class T>
Scene::TypeIndex& Scene::IndexOf() const {
  const uint32_t slot = TypeSlots::Of<T>();
  TypeIndex* index = nullptr;
  for (TypeIndex& i : typeIndexes_) {
    if (i.slot == slot) index = &i;
  }
  if (!index) index = &typeIndexes_.emplace_back(TypeIndex{slot});
  for (size_t i = index->scanned; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (!c) continue;
    if (auto* t = dynamic_cast<T*>(c)) index->hits.emplace_back(c, t);
  }
  index->scanned = behaviours_.size();
  return *index;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (const auto& [c, t] : IndexOf<T>().hits) {
    if (includeInactive || c->isActiveAndEnabled()) return static_cast<T*>(t);
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& [c, t] : IndexOf<T>().hits) {
    if (includeInactive || c->isActiveAndEnabled()) out.push_back(static_cast<T*>(t));
  }
  return out;
}

}  // namespace platform
