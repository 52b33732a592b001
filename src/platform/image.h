#pragma once
// A sprite in a rectangle: stretched (Simple), 9-sliced (Sliced: corners keep their size) or
// partly shown (Filled: horizontal, vertical or radial, by fillAmount). Without a sprite it is
// a flat rectangle of its colour.

#include <string>

#include "platform/graphic.h"
#include "platform/sprite.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3
// left.
using FillOrigin = int;

class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Scales the 9-slice borders (0.5 draws the corners at half their pixel size).
  float pixelsPerUnitMultiplier = 1;

  void SetSprite(const std::string& name);
  // Size the rectangle to the sprite's pixel size.
  void SetNativeSize();
  void Populate(DrawContext& ctx) override;

 private:
  void DrawSimple(DrawContext& ctx, Rect r, TextureId tex, Vector2 uvMin, Vector2 uvMax);
  void DrawSliced(DrawContext& ctx, Rect r, TextureId tex);
  void DrawFilled(DrawContext& ctx, Rect r, TextureId tex, Vector2 uvMin, Vector2 uvMax);
};

}  // namespace platform
