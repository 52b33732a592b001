#pragma once
// A picture repeated without end over its rectangle: uvRect says which part of the endless
// tiling of `texture` shows, in tiles (x, y from the bottom-left), so a uvRect of width 3 shows
// three copies across and moving its x slides them sideways.
//
// The texture is an atlas sprite, only part of its page, so the repeat cannot be left to a
// device's wrap mode (the software renderer has none anyway): the rectangle is cut where the
// tiles meet and each piece draws its part of the sprite.

#include <string>

#include "platform/graphic.h"
#include "platform/sprite.h"

namespace platform {

class RawImage : public Graphic {
 public:
  // More tiles than this along an axis are left undrawn: each costs a quad per row.
  static constexpr int kMaxTilesPerAxis = 128;

  const Sprite* texture = nullptr;  // null: a flat rectangle of the colour
  Rect uvRect{0, 0, 1, 1};          // an empty width or height draws nothing

  void SetTexture(const std::string& name);
  void Populate(DrawContext& ctx) override;
};

}  // namespace platform
