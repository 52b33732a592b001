/*
 * Keeps an object's active state, place in the hierarchy and components in step with its scene. A
 * change of activity takes two passes: RefreshActiveInHierarchy first updates the flags of the
 * whole subtree, then NotifyActivation runs the hooks, which therefore see final flags.
 * Destroyed-object observers are shared by all objects.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"

namespace platform {

namespace Layers {
int NameToLayer(const std::string& name) {
  if (name == "UI") return kUI;
  if (name == "Default") return kDefault;
  return -1;
}
const char* LayerToName(int layer) {
  switch (layer) {
    case kDefault:
      return "Default";
    case kUI:
      return "UI";
    default:
      return "";
  }
}
}  // namespace Layers

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

namespace {
std::vector<GameObject::DestroyedObserver>& DestroyedObservers() {
  static std::vector<GameObject::DestroyedObserver> observers;
  return observers;
}
}  // namespace

// The body runs before the members go, so observers still find the name, transform and components
// in place. They must not add or remove observers during the call, as the list is being walked.
GameObject::~GameObject() {
  for (DestroyedObserver o : DestroyedObservers()) o(this);
}

void GameObject::AddDestroyedObserver(DestroyedObserver observer) {
  auto& all = DestroyedObservers();
  if (std::find(all.begin(), all.end(), observer) == all.end()) all.push_back(observer);
}

void GameObject::RemoveDestroyedObserver(DestroyedObserver observer) {
  std::erase(DestroyedObservers(), observer);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* up = transform_.parent();
  bool now = activeSelf_ && (!up || up->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // then nothing below changes either
  activeInHierarchy_ = now;
  // Children read this object's flag, so it has to be stored before going down.
  for (Transform* child : transform_.children()) child->gameObject()->RefreshActiveInHierarchy();
}

GameObject* GameObject::parent() const {
  return transform_.parent() ? transform_.parent()->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent && parent->scene_ != scene_) return;  // objects never span scenes
  bool wasRoot = transform_.parent() == nullptr;
  transform_.SetParent(parent ? &parent->transform_ : nullptr, worldPositionStays);
  // Read back from the transform, not taken from the argument, so the root list follows the parent
  // actually set.
  bool isRoot = transform_.parent() == nullptr;
  if (wasRoot && !isRoot) scene_->RemoveRoot(this);
  if (!wasRoot && isRoot) scene_->AddRoot(this);
}

// Under an inactive parent only the own flag changes: activeInHierarchy stays false and no hooks
// run.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  OnHierarchyActiveMaybeChanged(was);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
  bool now = activeInHierarchy();
  if (now != wasActiveInHierarchy) NotifyActivation(now);
}

void GameObject::NotifyActivation(bool nowActive) {
  if (nowActive) {
    // Walked by index because a hook may add components, which can move the vector's storage and
    // would break an iterator.
    for (size_t i = 0; i < components_.size(); ++i) scene_->AwakeAndEnable(components_[i].get());
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      // OnDisable goes only to components marked as enabled, and the mark is cleared first so a
      // nested call can't send it twice. Routines are stopped either way.
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
      }
      Engine::Instance().routines().StopAll(c);
    }
  }
  auto children = transform_.children();  // hooks may re-parent
  for (Transform* child : children) {
    // A child whose own flag is off was inactive before and stays so.
    if (child->gameObject()->activeSelf_) child->gameObject()->NotifyActivation(nowActive);
  }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (!rectTransform_) rectTransform_ = dynamic_cast<RectTransform*>(raw);
  // The new component may be the match an earlier search lacked, so "none" answers are dropped
  // before the scene hears of it.
  std::erase_if(lookups_, [](const Lookup& l) { return l.found == nullptr; });
  scene_->OnComponentAdded(raw);
  return raw;
}

// An object that is not a root gets the length of the list.
int GameObject::RootSiblingIndex() const {
  auto& roots = scene_->roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

// The index counts places once this object is taken out: with roots A, B, C, moving A to 2 gives
// B, C, A, and so does 99 after the clamp. Meant for roots only, as the object is inserted whether
// or not it was listed.
void GameObject::SetRootSiblingIndex(int index) {
  auto& roots = scene_->mutableRoots();
  roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
}

}  // namespace platform
