#pragma once
// Placed on interface areas that must not pan the camera: a press on it marks the touch camera
// controller's gesture as begun on a locked area, so dragging from here does not move the map.

#include "platform/component.h"
#include "platform/pointer_events.h"

class SetLockDrag : public platform::Component, public platform::IPointerDownHandler {
 public:
  void OnPointerDown(platform::PointerEventData& data) override;
  void SetInputOnLockedArea();
};
