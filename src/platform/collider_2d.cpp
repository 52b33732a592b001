/*
 * Keeps the list of enabled colliders and answers point hits: the box test brings the world point
 * into local space, while the circle test takes its centre out to world space.
 */
#include "platform/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace platform {
namespace {
std::vector<Collider2D*>& Colliders() {
  static std::vector<Collider2D*> colliders;
  return colliders;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::all() {
  return Colliders();
}
void Collider2D::OnEnable() {
  Colliders().push_back(this);
}
void Collider2D::OnDisable() {
  std::erase(Colliders(), this);
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  Affine2D m = LocalToWorld2D(*transform());
  // A zero scale leaves the box no area and its matrix no inverse, so nothing can hit it.
  if (m.Determinant() == 0) return false;
  Vector2 local = m.Inverse().Apply(world) - offset;
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  Affine2D m = LocalToWorld2D(*transform());
  Vector2 center = m.Apply(offset);
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  return Vector2::Distance(world, center) <= radius * std::max(sx, sy);
}

}  // namespace platform
