/*
 * Builds, combines and applies rotations as quaternions, and converts them from and to Euler
 * angles in degrees.
 */
#include "platform/math.h"

namespace platform {

// Gives a value from 0 up to but not including 360: -90 becomes 270.
float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  // A tiny negative such as -1e-8 rounds to exactly 360 when 360 is added.
  if (d >= 360.f) d -= 360.f;
  return d;
}

namespace {
// The axis must have length 1, or the result is no pure rotation.
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {ax * s, ay * s, az * s, std::cos(half)};
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
  // Applied Z first, then X, then Y.
  return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

// The right-hand rotation is applied first.
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
  // v' = q v q^-1, expanded.
  Vector3 u{x, y, z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vector3 t = cross(u, v) * 2.f;
  return v + t * w + cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinX = 2.f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin gives NaN.
  sinX = Clamp(sinX, -1.f, 1.f);
  float ex, ey, ez;
  // Near 90 degrees of X, Y and Z turn about the same axis, so Y takes the whole turn.
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.f, sinX);
    ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) / kDegToRad;
    ez = 0;
  } else {
    ex = std::asin(sinX) / kDegToRad;
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) / kDegToRad;
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) / kDegToRad;
  }
  return {NormalizeDegrees(ex), NormalizeDegrees(ey), NormalizeDegrees(ez)};
}

}  // namespace platform
