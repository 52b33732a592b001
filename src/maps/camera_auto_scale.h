#pragma once
// Frames the play camera so the map's width always fills the screen, whatever the phone's
// aspect: the orthographic size (half the visible height) follows the screen's height-to-width
// ratio, and the touch controller's zoom is pinned to it (no zooming) with the map's pan limits.

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/touch_camera.h"

class CameraAutoScale : public platform::Component {
 public:
  platform::MobileTouchCamera* mobileTouchCamera = nullptr;
  platform::Camera* cam = nullptr;
  float sizeBase = 11;  // visible width of the map, world units
  float defaultX = 0;   // kept with the component; the framing does not use it
  bool lockX = true;    // likewise
  platform::Vector2 boundaryMax;
  platform::Vector2 boundaryMin;

  float SizeBase() const { return sizeBase; }
  void SetSizeBase(float value) { sizeBase = value; }
  float DefaultX() const { return defaultX; }
  void SetDefaultX(float value) { defaultX = value; }
  platform::Vector2 BoundaryMax() const { return boundaryMax; }
  void SetBoundaryMax(platform::Vector2 value) { boundaryMax = value; }
  platform::Vector2 BoundaryMin() const { return boundaryMin; }
  void SetBoundaryMin(platform::Vector2 value) { boundaryMin = value; }

  // 0.5 x screen height / screen width.
  float GetScreenRate() const;
  // The orthographic size that shows `sizeBase` units across.
  float FramedSize() const { return sizeBase * GetScreenRate(); }

  void Awake() override;
  void LateUpdate() override;
};
