/*
 * Converts between local and world placement and keeps the parent and child links in step. World
 * values are computed on request by going up parent_, so moving a parent needs no update of its
 * children. World setters convert into the parent's space and store local values. Changes of
 * parent go through DetachFromParent, which keeps children_ and parent_ consistent.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/game_object.h"

namespace platform {

const Quaternion& Transform::localRotation() const {
  // Setting the angles only clears the flag; the conversion waits for the first read.
  if (!localRotationKnown_) {
    localRotation_ = Quaternion::Euler(localEuler_);
    localRotationKnown_ = true;
  }
  return localRotation_;
}

Quaternion Transform::rotation() const {
  const Quaternion& local = localRotation();
  return parent_ ? parent_->rotation() * local : local;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Applies scale, then rotation, then offset at each level up to the root. Unrotated, point x = 1
// with scale 2 and position 5 gives 7.
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Transform* t = this;
  Vector3 p = local;
  do {
    const Quaternion& q = t->localRotation();
    Vector3 scaled = Vector3::Scale(p, t->localScale_);
    p = (q.IsIdentity() ? scaled : q.Rotate(scaled)) + t->localPosition_;
    t = t->parent_;
  } while (t);
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes the outermost parent first, then this level in the reverse order: offset, rotation,
  // scale.
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Quaternion& q = localRotation();
  p = q.IsIdentity() ? p - localPosition_ : q.Inverse().Rotate(p - localPosition_);
  // An axis scaled to 0 has no inverse, so it yields 0 instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetEulerAngles(Vector3 worldDegrees) {
  if (!parent_) {
    SetLocalEulerAngles(worldDegrees);
    return;
  }
  // World rotation is parent * local, so the parent's inverse goes on the left.
  Quaternion local = parent_->rotation().Inverse() * Quaternion::Euler(worldDegrees);
  SetLocalEulerAngles(local.EulerAngles());
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  gameObject_->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  bool wasActive = gameObject_->activeInHierarchy();
  // The world values must be read before detaching, while they still come from the old parent.
  Vector3 worldPos = position();
  Vector3 worldEuler = eulerAngles();
  Vector3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  gameObject_->RefreshActiveInHierarchy();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    // A world scale of 2 under a parent scale of 4 is stored as 0.5.
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                   safeDiv(worldScale.z, ps.z)};
  }
  gameObject_->OnHierarchyActiveMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject_->RootSiblingIndex();
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject_->SetRootSiblingIndex(index);
    return;
  }
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the size is the last valid place: among three siblings the index
  // runs from 0 to 2.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to bring the huge index down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject_->name() == head) {
      if (slash == std::string::npos) return child;
      // When the rest of the path is not under this child, the search goes on to later siblings of
      // the same name.
      if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

}  // namespace platform
