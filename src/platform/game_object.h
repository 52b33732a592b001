#pragma once
// A scene object: a name, an active flag, a layer, a Transform and owned components. Objects are
// owned by their scene and live until the scene goes (or an explicit Destroy at frame end);
// components keep plain pointers to each other.

#include <memory>
#include <string>
#include <vector>

#include "platform/transform.h"
#include "platform/type_slots.h"

namespace platform {

class Component;
class RectTransform;
class Scene;

// Named layers used by ray casts ("UI" marks interface objects).
namespace Layers {
constexpr int kDefault = 0;
constexpr int kUI = 5;
int NameToLayer(const std::string& name);
const char* LayerToName(int layer);
}  // namespace Layers

class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Scene* scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const;
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destroyed at the end of this frame: still in the hierarchy until then.
  bool destroyPending() const { return destroyPending_; }

  // Told about every object just before it is freed, so systems that remember objects across
  // frames (the event system's pressed and hovered objects) can let go of them.
  using DestroyedObserver = void (*)(GameObject*);
  static void AddDestroyedObserver(DestroyedObserver observer);
  static void RemoveDestroyedObserver(DestroyedObserver observer);

 private:
  // The scene and the transform keep the hierarchy; they tell the object when it changes.
  friend class Scene;
  friend class Transform;

  void OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy);
  // After a change of the own flag or of the parent, before any hook runs.
  void RefreshActiveInHierarchy();
  int RootSiblingIndex() const;
  void SetRootSiblingIndex(int index);
  Component* AttachComponent(std::unique_ptr<Component> component);
  void NotifyActivation(bool nowActive);

  Scene* scene_;
  std::string name_;
  int layer_ = Layers::kDefault;
  bool activeSelf_ = true;
  // Own flag and every parent's, kept up to date: the frame asks it of every component.
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Transform transform_;
  // GetComponent answers by type slot. Components are only ever appended (and all go with the
  // object), so a found component stays the first match; only "none" answers go stale.
  struct Lookup {
    uint32_t slot;
    void* found;  // the T* as found, or null
  };
  mutable std::vector<Lookup> lookups_;
  // The layout asks every interface object for its rectangle each frame: kept at hand.
  RectTransform* rectTransform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <>
inline RectTransform* GameObject::GetComponent<RectTransform>() const {
  return rectTransform_;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  const uint32_t slot = TypeSlots::Of<T>();
  for (const Lookup& l : lookups_) {
    if (l.slot == slot) return static_cast<T*>(l.found);
  }
  T* found = nullptr;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      found = t;
      break;
    }
  }
  lookups_.push_back({slot, found});
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Transform* child : transform_.children()) {
    if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_.children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent()) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace platform
