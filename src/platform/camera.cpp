/*
 * Converts between world units, screen pixels and viewport fractions, and keeps the list of
 * enabled cameras that main() reads. World and screen points convert through WorldToScreenMatrix
 * and its inverse, and viewport conversions to and from the world go by way of screen points.
 * Camera rotation plays no part.
 */
#include "platform/camera.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/screen.h"

namespace platform {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  auto& c = Cameras();
  return c.empty() ? nullptr : c.front();
}

void Camera::OnEnable() {
  // Re-enabling puts a camera at the back, so main() returns the one enabled for longest.
  Cameras().push_back(this);
}
void Camera::OnDisable() {
  std::erase(Cameras(), this);
}

float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.f;
}

Vector2 Camera::position2D() const {
  return transform()->position().xy();
}

float Camera::PixelsPerUnit() const {
  // A height of 1920 with size 5 gives 1920 / 10 = 192 pixels per unit.
  return orthographicSize > 0 ? Screen::height() / (2.f * orthographicSize) : 1.f;
}

Affine2D Camera::WorldToScreenMatrix() const {
  float k = PixelsPerUnit();
  Vector2 c = position2D();
  // The offset puts the camera's position at the screen centre: with k = 192, width 1080 and c.x =
  // 2 it is 540 - 384 = 156, and world x 2 maps to 384 + 156 = 540.
  return {k, 0, 0, k, Screen::width() * 0.5f - c.x * k, Screen::height() * 0.5f - c.y * k};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
  Vector2 s = WorldToScreenMatrix().Apply(w.xy());
  return {s.x, s.y, w.z - transform()->position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  Vector2 w = WorldToScreenMatrix().Inverse().Apply(s.xy());
  return {w.x, w.y, transform()->position().z + s.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  // Keeps the division defined when the screen size is zero.
  return {s.x / std::max(1, Screen::width()), s.y / std::max(1, Screen::height()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * Screen::width(), v.y * Screen::height(), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
  return ScreenToViewportPoint(WorldToScreenPoint(w));
}
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(v));
}

Rect Camera::ViewRect() const {
  float h = orthographicSize * 2, w = h * aspect();
  Vector2 c = position2D();
  return {c.x - w / 2, c.y - h / 2, w, h};
}

bool Camera::IsVisible(Vector3 world) const {
  float dz = world.z - transform()->position().z;
  return ViewRect().Contains(world.xy()) && dz >= nearClipPlane && dz <= farClipPlane;
}

}  // namespace platform
