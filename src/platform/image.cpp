/*
 * Turns a sprite and a rectangle into quads or a fan, and tests whether a local point lands on an
 * opaque enough pixel. Populate and the pixel test in HitLocal both start from DrawnRect, so they
 * agree on the covered area. For sliced images both then use Bands, so a change to the band layout
 * moves the picture and its hit test together. Rectangles have y upwards while v and sprite pixel
 * rows run downwards, so the vertical mappings flip.
 */
#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics.h"
#include "platform/rect_transform.h"

namespace platform {
namespace {

// Maps by proportion: in a rectangle at x 10, 200 wide, a point at x 60 gives tx 0.25. A side of
// zero length yields 0 instead of a division by zero.
Vector2 UvAt(Rect r, Vector2 uvMin, Vector2 uvMax, Vector2 p) {
  float tx = r.width > 0 ? (p.x - r.x) / r.width : 0;
  float ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
  // uvMin is the top-left of the sprite: v grows downwards while y grows upwards.
  return {Lerp(uvMin.x, uvMax.x, tx), Lerp(uvMax.y, uvMin.y, ty)};
}

// Where a ray from the rectangle's centre at `angle` (radians, 0 = +x, counter-clockwise)
// leaves the rectangle.
Vector2 RayToEdge(Rect r, float angle) {
  Vector2 c = r.center();
  float dx = std::cos(angle), dy = std::sin(angle);
  // A ray almost parallel to an axis never meets that pair of sides, so 1e9 lets the other
  // distance win. In a 200 x 100 rectangle at 45 degrees, tx is about 141 and ty about 71, so the
  // ray leaves through the top, 50 right of the centre.
  float tx = std::fabs(dx) > 1e-6f ? (r.width * 0.5f) / std::fabs(dx) : 1e9f;
  float ty = std::fabs(dy) > 1e-6f ? (r.height * 0.5f) / std::fabs(dy) : 1e9f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::SetSprite(const std::string& name) {
  sprite = Graphics::GetSprite(name);
}

void Image::SetNativeSize() {
  if (!sprite || !rectTransform()) return;
  RectTransform* rt = rectTransform();
  rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, sprite->width());
  rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, sprite->height());
}

// Callers must check rectTransform() first, because it is dereferenced here without a test.
Rect Image::DrawnRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt->rect();
  if (preserveAspect && sprite && sprite->height() > 0 && r.height > 0) {
    float aspect = sprite->width() / sprite->height();
    // The rectangle is too wide for the sprite, so height decides. With aspect 2 in 300 x 100, w
    // is 200 and the spare 100 is split by the pivot: pivot x 0.5 moves the left edge by 50, pivot
    // x 1 by 100.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
    } else {
      float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
    }
  }
  return r;
}

// Needs a sprite; HitLocal checks for one before calling.
Vector2 Image::SpritePixelAt(Rect r, Vector2 local) const {
  const Sprite& s = *sprite;
  auto unit = [](float p, float lo, float size) { return size > 0 ? (p - lo) / size : 0.f; };
  if (type != ImageType::Sliced || !s.border.any()) {
    return {unit(local.x, r.x, r.width) * s.width(),
            (1 - unit(local.y, r.y, r.height)) * s.height()};
  }
  // The 9-slice drawing run backwards: which band the point is in, and where inside it.
  const SliceBands b = Bands(r);
  // Border bands map to border pixels and the middle band to what is left. With edges 0, 16, 84,
  // 100, borders of 16 and a size of 64, p = 50 gives 16 + 34/68 * 32 = 32, and p = 92 gives 48 +
  // 8/16 * 16 = 56.
  auto along = [&](float p, const float* at, float first, float last, float size) {
    if (p < at[1]) return unit(p, at[0], at[1] - at[0]) * first;
    if (p < at[2]) return first + unit(p, at[1], at[2] - at[1]) * (size - first - last);
    return size - last + unit(p, at[2], at[3] - at[2]) * last;
  };
  // The vertical result counts from the sprite's bottom, so it is subtracted from the height to
  // count from the top.
  return {along(local.x, b.xs, s.border.left, s.border.right, s.width()),
          s.height() - along(local.y, b.ys, s.border.bottom, s.border.top, s.height())};
}

bool Image::HitLocal(Vector2 local) const {
  if (!rectTransform()) return false;
  if (alphaHitTestMinimumThreshold <= 0 || !sprite) return Graphic::HitLocal(local);
  const Rect r = DrawnRect();
  // With the aspect kept, the strips beside the sprite are outside r and miss before any pixel is
  // looked up.
  if (!r.Contains(local)) return false;
  const Vector2 p = SpritePixelAt(r, local);
  return Graphics::atlas().AlphaAt(*sprite, p.x, p.y) >= alphaHitTestMinimumThreshold;
}

void Image::Populate(DrawContext& ctx) {
  if (!rectTransform()) return;
  const Rect r = DrawnRect();
  TextureId tex = sprite ? sprite->texture : 0;
  Vector2 uvMin = sprite ? sprite->uvMin : Vector2{}, uvMax = sprite ? sprite->uvMax : Vector2{};
  switch (type) {
    case ImageType::Sliced:
      // Without borders there is nothing to slice, so the image is stretched like Simple.
      if (sprite && sprite->border.any()) {
        DrawSliced(ctx, r, tex);
        return;
      }
      DrawSimple(ctx, r, tex, uvMin, uvMax);
      return;
    case ImageType::Filled:
      DrawFilled(ctx, r, tex, uvMin, uvMax);
      return;
    case ImageType::Simple:
      DrawSimple(ctx, r, tex, uvMin, uvMax);
      return;
  }
}

void Image::DrawSimple(DrawContext& ctx, Rect r, TextureId tex, Vector2 uvMin, Vector2 uvMax) {
  Vector2 c[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  ctx.Quad(tex, c, uvMin, uvMax, color);
}

Image::SliceBands Image::Bands(Rect r) const {
  const Sprite& s = *sprite;
  // The multiplier divides: 2 makes a 16-pixel border 8 wide, 0.5 makes it 32. The floor of 0.01
  // keeps zero or negative values from breaking the division.
  float k = 1.f / std::max(0.01f, pixelsPerUnitMultiplier);
  float l = s.border.left * k, rr = s.border.right * k, b = s.border.bottom * k,
        t = s.border.top * k;
  // A rectangle smaller than its borders shrinks them in proportion, as editors do.
  if (l + rr > r.width && l + rr > 0) {
    // Borders of 30 and 30 in a width of 40 become 20 each, leaving a middle band of zero width.
    // Each axis shrinks on its own.
    float f = r.width / (l + rr);
    l *= f, rr *= f;
  }
  if (b + t > r.height && b + t > 0) {
    float f = r.height / (b + t);
    b *= f, t *= f;
  }
  return {{r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()},
          {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()}};
}

void Image::DrawSliced(DrawContext& ctx, Rect r, TextureId tex) {
  const Sprite& s = *sprite;
  const SliceBands bands = Bands(r);
  const float* xs = bands.xs;
  const float* ys = bands.ys;
  // Size of one sprite pixel in uv. The uv borders ignore the multiplier, so a scaled band still
  // shows exactly its own border pixels.
  float pu = (s.uvMax.x - s.uvMin.x) / s.width(), pv = (s.uvMax.y - s.uvMin.y) / s.height();
  float us[4] = {s.uvMin.x, s.uvMin.x + s.border.left * pu, s.uvMax.x - s.border.right * pu,
                 s.uvMax.x};
  // v runs from the top: row 0 (bottom) uses the sprite's bottom band.
  float vs[4] = {s.uvMax.y, s.uvMax.y - s.border.bottom * pv, s.uvMin.y + s.border.top * pv,
                 s.uvMin.y};
  for (int iy = 0; iy < 3; ++iy) {
    for (int ix = 0; ix < 3; ++ix) {
      // Bands with no extent, such as the left one when that border is 0, draw nothing.
      if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
      Vector2 c[4] = {
          {xs[ix], ys[iy]}, {xs[ix], ys[iy + 1]}, {xs[ix + 1], ys[iy + 1]}, {xs[ix + 1], ys[iy]}};
      Vector2 uv[4] = {
          {us[ix], vs[iy]}, {us[ix], vs[iy + 1]}, {us[ix + 1], vs[iy + 1]}, {us[ix + 1], vs[iy]}};
      ctx.Quad(tex, c, uv, color);
    }
  }
}

void Image::DrawFilled(DrawContext& ctx, Rect r, TextureId tex, Vector2 uvMin, Vector2 uvMax) {
  float f = Clamp01(fillAmount);
  if (f <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * f;
      // Filling 0.25 of a 200-wide rectangle from the right gives a part 50 wide, starting 150 in.
      // Other origins than 1 fill from the left, or from the bottom when vertical.
      if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * f;
      if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    Vector2 c[4] = {{part.xMin(), part.yMin()},
                    {part.xMin(), part.yMax()},
                    {part.xMax(), part.yMax()},
                    {part.xMax(), part.yMin()}};
    Vector2 uv[4];
    // The uv comes from the whole rectangle, not the part, so the sprite is cropped rather than
    // squeezed.
    for (int i = 0; i < 4; ++i) uv[i] = UvAt(r, uvMin, uvMax, c[i]);
    ctx.Quad(tex, c, uv, color);
    return;
  }
  // Radial: a fan from the centre sweeping from the origin side, through the corners it passes.
  constexpr float kPi = 3.14159265358979f;
  const float originAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};
  float start = originAngle[std::clamp(fillOrigin, 0, 3)];
  // Angles grow counter-clockwise, so a clockwise sweep is negative.
  float sweep = 2 * kPi * f * (fillClockwise ? -1.f : 1.f);
  std::vector<Vector2> pts{r.center()};
  // A quarter fill takes 16 steps and a full one 64; both ends are included, so there is one more
  // angle than steps.
  int steps = std::max(2, static_cast<int>(std::ceil(f * 64)));
  // Corners must be on the outline, or the fan cuts them off.
  std::vector<float> angles;
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
  Vector2 corners[4] = {r.max(), {r.xMin(), r.yMax()}, r.min(), {r.xMax(), r.yMin()}};
  Vector2 c = r.center();
  for (const Vector2& k : corners) {
    float a = std::atan2(k.y - c.y, k.x - c.x);
    // atan2 stays within one turn around 0, but the sweep can run from -5pi/2 to 3pi. Starting at
    // pi and sweeping counter-clockwise, the top-right corner of a square (pi/4) is found only as
    // 9pi/4, at turn 1.
    for (int turn = -2; turn <= 2; ++turn) {
      float aa = a + turn * 2 * kPi;
      float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
      // The bounds are strict because both ends of the sweep are already in the list.
      if (aa > lo && aa < hi) angles.push_back(aa);
    }
  }
  std::sort(angles.begin(), angles.end());
  // The outline has to run in sweep order from the origin side, and sorting alone gives that only
  // for counter-clockwise fills.
  if (fillClockwise) std::reverse(angles.begin(), angles.end());
  for (float a : angles) pts.push_back(RayToEdge(r, a));
  std::vector<Vector2> uv;
  for (const Vector2& p : pts) uv.push_back(UvAt(r, uvMin, uvMax, p));
  ctx.Fan(tex, pts.data(), uv.data(), static_cast<int>(pts.size()), color);
}

}  // namespace platform
