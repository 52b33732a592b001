#pragma once
// Slides a tiled background without end: every frame the raw image's uvRect moves by
// (_x, _y) tiles a second, keeping its size. The position is kept within one tile (the
// picture repeats, so nothing shows it), so an hour on one screen loses no float precision.

#include "platform/component.h"
#include "platform/raw_image.h"

class BackgroundScrolling : public platform::Component {
 public:
  platform::RawImage* _img = nullptr;
  float _x = 0, _y = 0;  // tiles a second

  void Update() override;
};
