/*
 * Paints shapes by evaluating a distance function at the centre of each visited pixel and blending
 * in the shader's colour by the resulting coverage. The distance functions keep no state, so
 * several can be combined in one callable before it goes to Fill. The colour helpers can serve
 * inside a shader, with Hash supplying repeatable variation.
 */
#include "platform/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::shapes {

void Fill(PixelImage& image, const Sdf& shape, const Shader& shader, RectInt bounds) {
  if (bounds.empty()) bounds = {0, 0, image.width, image.height};
  int x0 = std::max(0, bounds.x), y0 = std::max(0, bounds.y);
  int x1 = std::min(image.width, bounds.x + bounds.width);
  int y1 = std::min(image.height, bounds.y + bounds.height);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vector2 p{x + 0.5f, y + 0.5f};
      // Distance -0.5 or less gives full coverage, 0 gives half, and 0.5 or more leaves the pixel
      // untouched.
      float coverage = Clamp01(0.5f - shape(p));
      if (coverage > 0.f) image.Blend(x, y, shader(p), coverage);
    }
  }
}

void Fill(PixelImage& image, const Sdf& shape, Color color, RectInt bounds) {
  Fill(
      image, shape, [color](Vector2) { return color; }, bounds);
}

float RoundedBox(Vector2 p, Vector2 center, Vector2 halfSize, float radius) {
  // A radius beyond the smaller half size would push the corner centres past each other, so it is
  // capped there.
  radius = std::min({radius, halfSize.x, halfSize.y});
  float qx = std::fabs(p.x - center.x) - halfSize.x + radius;
  float qy = std::fabs(p.y - center.y) - halfSize.y + radius;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  float outside = std::sqrt(ox * ox + oy * oy);
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float Circle(Vector2 p, Vector2 center, float radius) {
  return Vector2::Distance(p, center) - radius;
}

float Ellipse(Vector2 p, Vector2 center, Vector2 radii) {
  float dx = (p.x - center.x) / radii.x, dy = (p.y - center.y) / radii.y;
  float k = std::sqrt(dx * dx + dy * dy);
  return (k - 1.f) * std::min(radii.x, radii.y);
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
  Vector2 pa = p - a, ba = b - a;
  // Clamping keeps the nearest point between the ends. From (0,0) to (10,0), point (13,4) gives
  // 1.3, clamped to 1; the remainder (3,4) has length 5, less halfWidth.
  float h = Clamp01((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y));
  return (pa - ba * h).Magnitude() - halfWidth;
}

float Polygon(Vector2 p, const std::vector<Vector2>& v) {
  size_t n = v.size();
  float d = (p - v[0]).x * (p - v[0]).x + (p - v[0]).y * (p - v[0]).y;
  float s = 1.f;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    Vector2 e = v[j] - v[i], w = p - v[i];
    float h = Clamp01((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y));
    Vector2 b = w - e * h;
    d = std::min(d, b.x * b.x + b.y * b.y);
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    // Each edge crossed by a horizontal ray from p flips the sign, so an odd number of crossings
    // means inside.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<Vector2> StarPoints(Vector2 center, float outer, float inner, int points,
                                float rotationDegrees) {
  std::vector<Vector2> out;
  for (int i = 0; i < points * 2; ++i) {
    float r = (i % 2 == 0) ? outer : inner;
    // The -90 puts the first outer point straight up, as rows grow downwards. Five points give ten
    // vertices, 36 degrees apart.
    float a = (rotationDegrees - 90.f + 180.f * i / points) * kDegToRad;
    out.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
  }
  return out;
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color VerticalGradient(Color top, Color bottom, float y0, float y1, float y) {
  return Mix(top, bottom, Clamp01((y - y0) / (y1 - y0)));
}

Color Shade(Color c, float factor) {
  if (factor <= 1.f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  // Factor 1.5 goes halfway to white; 2 and above reach it. Alpha is kept.
  float t = Clamp01(factor - 1.f);
  return Mix(c, {1, 1, 1, c.a}, t);
}

float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the quotient cannot round up to 1.
  return static_cast<float>(h & 0xFFFFFFu) / 16777216.f;
}

}  // namespace platform::shapes
