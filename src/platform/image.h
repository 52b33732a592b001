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
  // A ray hits only where the sprite's pixel under it is at least this opaque (0: anywhere in
  // the rectangle), so art that does not fill its rectangle lets taps through its clear parts.
  // Read from the sprite's own pixels, whatever the image's colour or fill.
  float alphaHitTestMinimumThreshold = 0;

  void SetSprite(const std::string& name);
  // Size the rectangle to the sprite's pixel size.
  void SetNativeSize();
  void Populate(DrawContext& ctx) override;
  bool HitLocal(Vector2 local) const override;

 private:
  // Where the 9-slice bands of `r` start and end, left to right and bottom to top.
  struct SliceBands {
    float xs[4], ys[4];
  };
  SliceBands Bands(Rect r) const;
  // The part of the rectangle the sprite covers (all of it unless its aspect is kept).
  Rect DrawnRect() const;
  // The sprite's pixel (from its top-left) drawn at `local`, a point inside `drawn`.
  Vector2 SpritePixelAt(Rect drawn, Vector2 local) const;
  void DrawSimple(DrawContext& ctx, Rect r, TextureId tex, Vector2 uvMin, Vector2 uvMax);
  void DrawSliced(DrawContext& ctx, Rect r, TextureId tex);
  void DrawFilled(DrawContext& ctx, Rect r, TextureId tex, Vector2 uvMin, Vector2 uvMax);
};

}  // namespace platform
