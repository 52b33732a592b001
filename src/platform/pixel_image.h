#pragma once
// An RGBA picture in memory (straight alpha, rows from the top). The art is painted into these
// at start-up and packed into the atlas; offscreen frames are read back into one.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const RectInt&) const = default;
  bool empty() const { return width <= 0 || height <= 0; }
};

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  PixelImage() = default;
  PixelImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  Color32 Get(int x, int y) const;
  void Set(int x, int y, Color32 c);
  // Source-over blend of `c` with the given coverage (0..1).
  void Blend(int x, int y, Color c, float coverage);
  // Copies `src` with its top-left corner at (x, y), clipped.
  void Blit(const PixelImage& src, int x, int y);
  // Box-filtered resize in premultiplied space, so edges keep their colour.
  PixelImage Resized(int w, int h) const;
  // Gives fully transparent pixels the colour of an opaque neighbour, so linear filtering at
  // the edge of a sprite does not pull in black.
  void BleedEdges(int passes = 2);
  // Bounding box of pixels with alpha above `threshold`; empty when none.
  RectInt OpaqueBounds(uint8_t threshold = 0) const;
  PixelImage Cropped(int x, int y, int w, int h) const;
};

}  // namespace platform
