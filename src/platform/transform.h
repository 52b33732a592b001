#pragma once
// Placement of a scene object and its place in the hierarchy. Local values are stored; world
// values are derived by walking the parents (hierarchies are shallow: a map object is rarely
// more than four levels deep).

#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return gameObject_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees) {
    localEuler_ = degrees;
    localRotationKnown_ = false;
  }
  // The local Euler angles as a quaternion, made once per change of the angles.
  const Quaternion& localRotation() const;
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  // World rotation as Euler degrees, each in [0, 360).
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 worldDegrees);
  // Product of the scales up the hierarchy (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world placement when worldPositionStays is true, like re-parenting in an editor.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct child by name, or a path "a/b/c"; null when absent.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();

  GameObject* gameObject_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
  mutable Quaternion localRotation_{};  // of localEuler_ while localRotationKnown_
  mutable bool localRotationKnown_ = true;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace platform
