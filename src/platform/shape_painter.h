#pragma once
// Anti-aliased vector shapes painted into pixel images: each shape is a signed distance (in
// pixels, negative inside) and coverage falls off over one pixel at the edge. The procedural
// art of the atlas is made from these.

#include <functional>
#include <vector>

#include "platform/pixel_image.h"

namespace platform::shapes {

using Sdf = std::function<float(Vector2)>;
using Shader = std::function<Color(Vector2)>;

// Blends the shape over the image; `bounds` limits the pixels visited (empty: all).
void Fill(PixelImage& image, const Sdf& shape, const Shader& shader, RectInt bounds = {});
void Fill(PixelImage& image, const Sdf& shape, Color color, RectInt bounds = {});

float RoundedBox(Vector2 p, Vector2 center, Vector2 halfSize, float radius);
float Circle(Vector2 p, Vector2 center, float radius);
// Close to a true distance for mild eccentricities, which is all the art needs.
float Ellipse(Vector2 p, Vector2 center, Vector2 radii);
float Polygon(Vector2 p, const std::vector<Vector2>& points);
float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth);
inline float Union(float a, float b) {
  return a < b ? a : b;
}
inline float Subtract(float a, float b) {
  return a > -b ? a : -b;
}
inline float Intersect(float a, float b) {
  return a > b ? a : b;
}

std::vector<Vector2> StarPoints(Vector2 center, float outer, float inner, int points,
                                float rotationDegrees = 0);

// Colour from `top` at y0 to `bottom` at y1 (image rows grow downwards).
Color VerticalGradient(Color top, Color bottom, float y0, float y1, float y);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // < 1 darker, > 1 lighter (towards white)
inline Color WithAlpha(Color c, float a) {
  return {c.r, c.g, c.b, a};
}
// A repeatable value in [0, 1) for a cell of a pattern: the same cell always gets the same
// tint, so a texture tiles without seams when its cells are keyed modulo the tile.
float Hash(int x, int y, int seed = 0);

}  // namespace platform::shapes
