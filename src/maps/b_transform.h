#pragma once
// Plain placement record of machines, chairs and conveyor figures, as laid out in the map
// editor: world position, local position, world rotation (Euler degrees) and local scale.

#include "platform/math.h"

namespace platform {
class Transform;
}

struct BTransform {
  platform::Vector3 position;
  platform::Vector3 localPosition;
  platform::Vector3 rotation;  // degrees
  platform::Vector3 localScale = platform::Vector3::one();

  // Taken from a scene transform: world rotation normalised to [0, 360).
  static BTransform From(const platform::Transform& transform);
  // Local position, world rotation and local scale; returns the transform.
  platform::Transform& ConvertToLocalTrans(platform::Transform& transform) const;
  // World position, world rotation and local scale; returns the transform.
  platform::Transform& ConvertToTrans(platform::Transform& transform) const;
};
