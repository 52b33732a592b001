#pragma once
// An orthographic camera looking down -z at the XY plane. orthographicSize is half the visible
// height in world units; the width follows the screen's aspect. Screen points are pixels from
// the bottom-left of the game screen; viewport points run 0..1 over it.

#include <vector>

#include "platform/component.h"
#include "platform/geometry2d.h"

namespace platform {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.96f, 0.9f, 0.8f, 1};
  float nearClipPlane = -1000, farClipPlane = 1000;

  // The enabled camera created first; null when there is none.
  static Camera* main();

  float aspect() const;
  Vector2 position2D() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z of the result: the camera's z + screen.z
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Visible world rectangle.
  Rect ViewRect() const;
  // Inside the view volume (all six planes).
  bool IsVisible(Vector3 world) const;
  Affine2D WorldToScreenMatrix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float PixelsPerUnit() const;
};

}  // namespace platform
