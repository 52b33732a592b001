/*
 * Keeps a scene's objects and drives the life of their components from Awake to OnDestroy. A new
 * component enters the creation-order list and the unstarted list, is awakened at once or when the
 * outermost build closes, gets Start in a later pass and then the update passes. Hooks may add or
 * destroy things while a list is being walked, so passes fix their length up front, and removal
 * leaves null entries that FlushDestroyed squeezes out once no walk is open. Destruction empties
 * every list that points at a component before its object is freed.
 */
#include "platform/scene.h"

#include <algorithm>
#include <exception>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

// A failing hook is logged with its object and skipped: one broken component must not stop
// the frame for everything else.
template <class F>
void Guarded(Component* c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " failed on " + c->gameObject()->name() + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(hook) + " failed on " + c->gameObject()->name());
  }
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Teardown(); }

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(this, std::move(name));
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  // A parent from another scene is ignored and the object becomes a root here.
  if (parent && parent->scene() == this) {
    raw->transform().SetParent(&parent->transform(), false);
  } else {
    roots_.push_back(raw);
  }
  return raw;
}

// Scopes nest: with two open the depth is 2, closing the inner one leaves 1, and only the outer
// one reaching 0 releases the waiting components.
Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }
Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ == 0) scene_.CloseBuild();
}

void Scene::CloseBuild() {
  // The list is moved out first because an Awake may open another build and queue new components
  // while this loop runs.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Component* c : pending) AwakeAndEnable(c);
}

void Scene::OnComponentAdded(Component* component) {
  // Listed before its hooks run, so a type lookup made from Awake can already find it.
  behaviours_.push_back(component);
  unstarted_.push_back(component);
  AwakeAndEnable(component);
}

// May be called repeatedly: the flags let Awake run once and OnEnable once per enabling. A
// component on an inactive object gets neither and needs another call after activation.
void Scene::AwakeAndEnable(Component* c) {
  if (c->destroyed_ || !c->gameObject()->activeInHierarchy()) return;
  if (buildDepth_ > 0) {
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), c) == pendingAwake_.end()) {
      pendingAwake_.push_back(c);
    }
    return;
  }
  if (!c->awoken_) {
    // Set before the hook, so a throwing or re-entering Awake is not run a second time.
    c->awoken_ = true;
    Guarded(c, "Awake", [&] { c->Awake(); });
  }
  // Checked afresh because Awake may have disabled or destroyed the component, or deactivated its
  // object.
  if (c->enabled_ && !c->enableNotified_ && !c->destroyed_ && c->gameObject()->activeInHierarchy()) {
    c->enableNotified_ = true;
    Guarded(c, "OnEnable", [&] { c->OnEnable(); });
  }
}

void Scene::RemoveRoot(GameObject* object) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

void Scene::AddRoot(GameObject* object) {
  if (std::find(roots_.begin(), roots_.end(), object) == roots_.end()) roots_.push_back(object);
}

// For "Canvas/Hud/Gold" the head is "Canvas" and the rest, "Hud/Gold", is searched below that
// root. Roots may share a name: if the rest is missing under one, the next match is tried.
GameObject* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name() != head) continue;
    if (slash == std::string::npos) return root;
    if (Transform* t = root->transform().Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

template <class F>
void Scene::ForEachComponent(F&& f) {
  ++walking_;
  // Components added by a hook are not visited in this pass. Indexing survives the list growing,
  // and the walking counter keeps entries from shifting.
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Component* c = behaviours_[i]) f(c);
  }
  --walking_;
}

void Scene::RunStarts() {
  // Components start once and stay started, so the pass walks only those not started yet.
  ++walking_;
  const size_t count = unstarted_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = unstarted_[i];
    // Inactive or disabled components stay in the list, and get Start in the first pass that finds
    // them awake and active.
    if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      Guarded(c, "Start", [&] { c->Start(); });
    }
  }
  --walking_;
  if (walking_ == 0) {
    std::erase_if(unstarted_, [](Component* c) { return !c || c->started_; });
  }
}

void Scene::RunUpdates() {
  ForEachComponent([](Component* c) {
    if (c->updates_ && c->started_ && c->isActiveAndEnabled()) {
      Guarded(c, "Update", [&] { c->Update(); });
    }
  });
}

void Scene::RunLateUpdates() {
  ForEachComponent([](Component* c) {
    if (c->lateUpdates_ && c->started_ && c->isActiveAndEnabled()) {
      Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
  });
}

void Scene::BroadcastPause(bool paused) {
  ForEachComponent([paused](Component* c) {
    // Disabled components are told too, as long as they have been awakened.
    if (c->awoken_) Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  });
}

void Scene::BroadcastQuit() {
  ForEachComponent([](Component* c) {
    if (c->awoken_) Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  });
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->scene() != this || object->destroyPending_) return;
  // Makes a repeated Destroy do nothing, so an object is queued at most once.
  object->destroyPending_ = true;
  if (Engine::Instance().inFrame() || walking_ > 0) {
    pendingDestroy_.push_back(object);
  } else {
    DestroyNow(object);
  }
}

void Scene::FlushDestroyed() {
  // Hooks run by DestroyNow may queue further objects, so this repeats until a round adds none.
  while (!pendingDestroy_.empty()) {
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (GameObject* o : pending) DestroyNow(o);
  }
  if (walking_ == 0 && holes_ > 0) {
    // Each type index keeps its scan point on the same component across the squeeze.
    for (TypeIndex& index : typeIndexes_) {
      // With scanned at 5 and two nulls among the first five entries, it becomes 3. This must
      // precede the erase, which removes the nulls being counted.
      index.scanned -= static_cast<size_t>(
          std::count(behaviours_.begin(),
                     behaviours_.begin() + static_cast<std::ptrdiff_t>(index.scanned), nullptr));
    }
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                      behaviours_.end());
    holes_ = 0;
  }
}

void Scene::ForgetUnstarted(Component* component) {
  // Nulled, not erased: the start pass may be walking the list.
  if (auto at = std::find(unstarted_.begin(), unstarted_.end(), component); at != unstarted_.end())
    *at = nullptr;
}

void Scene::ForgetInIndexes(Component* component) {
  // The scan point stays put: the component's entry in the main list is nulled, not removed, so
  // positions do not shift yet.
  for (TypeIndex& index : typeIndexes_) {
    std::erase_if(index.hits, [component](const auto& hit) { return hit.first == component; });
  }
}

// Disables this object's components, destroys its children, then runs OnDestroy here, so a
// parent's OnDestroy finds its children already gone. Unlinking and freeing come last.
void Scene::DestroyNow(GameObject* object) {
  // The object may already be gone with a destroyed parent.
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& o) { return o.get() == object; });
  if (it == objects_.end()) return;
  if (object->activeInHierarchy()) {
    for (auto& c : object->components_) {
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        Guarded(c.get(), "OnDisable", [&] { c->OnDisable(); });
      }
    }
  }
  // A copy, since each child detaches itself from the original list as it goes.
  auto children = object->transform().children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  for (auto& c : object->components_) {
    // Stopped before OnDestroy, so suspended routines release their frames while the component
    // still exists.
    Engine::Instance().routines().StopAll(c.get());
    if (c->awoken_ && !c->destroyed_) Guarded(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    c->destroyed_ = true;
    if (auto at = std::find(behaviours_.begin(), behaviours_.end(), c.get());
        at != behaviours_.end()) {
      *at = nullptr;
      ++holes_;
    }
    if (!c->started_) ForgetUnstarted(c.get());
    ForgetInIndexes(c.get());
    pendingAwake_.erase(std::remove(pendingAwake_.begin(), pendingAwake_.end(), c.get()),
                        pendingAwake_.end());
  }
  if (object->transform().parent()) {
    object->transform().DetachFromParent();
  } else {
    RemoveRoot(object);
  }
  // The object may also be queued in its own right, as when its parent is destroyed first.
  pendingDestroy_.erase(std::remove(pendingDestroy_.begin(), pendingDestroy_.end(), object),
                        pendingDestroy_.end());
  // Searched again because destroying children and running hooks may have changed the list and
  // invalidated the earlier iterator.
  it = std::find_if(objects_.begin(), objects_.end(),
                    [&](const auto& o) { return o.get() == object; });
  objects_.erase(it);
}

void Scene::Teardown() {
  if (tearingDown_) return;
  tearingDown_ = true;
  auto& routines = Engine::Instance().routines();
  // Every OnDisable runs before the first OnDestroy, so no component is disabled after another was
  // already destroyed.
  for (Component* c : behaviours_) {
    if (c && c->enableNotified_ && c->gameObject()->activeInHierarchy()) {
      c->enableNotified_ = false;
      Guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
  }
  for (Component* c : behaviours_) {
    if (!c) continue;
    routines.StopAll(c);
    if (c->awoken_ && !c->destroyed_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->destroyed_ = true;
  }
  behaviours_.clear();
  holes_ = 0;
  unstarted_.clear();
  typeIndexes_.clear();
  pendingAwake_.clear();
  pendingDestroy_.clear();
  roots_.clear();
  // Children first keeps parent pointers valid while transforms unlink.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    (*it)->transform().parent_ = nullptr;
    (*it)->activeInHierarchy_ = (*it)->activeSelf_;
    (*it)->transform().children_.clear();
  }
  // Freed only after the lists holding raw pointers to the objects and components are empty.
  objects_.clear();
}

void Scene::MoveRootTo(GameObject* root, Scene& other) {
  if (!root || root->scene() != this || &other == this) return;
  if (root->transform().parent()) root->SetParent(nullptr, true);
  RemoveRoot(root);
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{root};
  // Collects the whole subtree first, since ownership moves object by object and children are not
  // owned by their parent.
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (Transform* child : o->transform().children()) stack.push_back(child->gameObject());
  }
  for (GameObject* o : subtree) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& p) { return p.get() == o; });
    other.objects_.push_back(std::move(*it));
    objects_.erase(it);
    o->scene_ = &other;
  }
  // Components keep their creation order in the new scene.
  for (Component*& c : behaviours_) {
    // The objects already name the new scene, which is how their components are recognised here.
    if (c && c->gameObject()->scene() == &other) {
      other.behaviours_.push_back(c);
      // Carried over so that Start still runs, now in the other scene's pass.
      if (!c->started_) {
        ForgetUnstarted(c);
        other.unstarted_.push_back(c);
      }
      ForgetInIndexes(c);
      // Nulled rather than erased, as a pass may be walking this list; the hole count makes a
      // later flush squeeze it.
      c = nullptr;
      ++holes_;
    }
  }
  other.roots_.push_back(root);
}

}  // namespace platform
