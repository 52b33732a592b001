#pragma once
// Hit shapes for world objects the player can tap (machines, boxes, tip piles). They only
// answer "is this world point on me"; there is no physics.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Collider2D : public Component {
 public:
  Vector2 offset;

  virtual bool OverlapPoint(Vector2 world) const = 0;
  static const std::vector<Collider2D*>& all();
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  bool OverlapPoint(Vector2 world) const override;
};

// Scaled by the larger of the object's two scales, so it stays a circle.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(Vector2 world) const override;
};

}  // namespace platform
