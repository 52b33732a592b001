#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks in a fixed
// order: Awake once when the object is first active (after a template is fully built), OnEnable
// each time it becomes active and enabled, Start once before its first Update, Update and
// LateUpdate each frame, OnDisable, and OnDestroy when the object goes with its scene.

#include "platform/routine.h"

namespace platform {

class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine at once up to its first wait, then once per frame as its waits allow.
  // It ends when this object is deactivated or destroyed, or when stopped.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The frame asks every component; one that does not override these is skipped from its first
  // call on (nothing calls these base versions from an override).
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
};

}  // namespace platform

#include "platform/game_object.h"

namespace platform {
// Inline: the frame's passes ask these of every component.
inline Transform* Component::transform() const {
  return gameObject_ ? &gameObject_->transform() : nullptr;
}

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
}  // namespace platform
