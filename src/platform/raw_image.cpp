#include "platform/raw_image.h"

#include <cmath>

#include "platform/graphics.h"
#include "platform/rect_transform.h"

namespace platform {
namespace {

// One stretch of the repeat along an axis: where it starts and ends in the rectangle (0..1)
// and which part of a tile it shows (0..1).
struct Span {
  float from, to;
  float tileFrom, tileTo;
};

int Spans(float start, float length, Span* out) {
  int n = 0;
  float at = start;
  const float end = start + length;
  while (at < end && n < RawImage::kMaxTilesPerAxis + 1) {
    const float tile = std::floor(at);
    const float next = std::min(tile + 1, end);
    out[n++] = {(at - start) / length, (next - start) / length, at - tile, next - tile};
    at = next;
  }
  return n;
}

}  // namespace

void RawImage::SetTexture(const std::string& name) {
  texture = Graphics::GetSprite(name);
}

void RawImage::Populate(DrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  if (!texture) {
    Vector2 c[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    ctx.Quad(0, c, Vector2{}, Vector2{}, color);
    return;
  }
  if (!(uvRect.width > 0) || !(uvRect.height > 0)) return;
  Span xs[kMaxTilesPerAxis + 1], ys[kMaxTilesPerAxis + 1];
  const int nx = Spans(uvRect.x, uvRect.width, xs);
  const int ny = Spans(uvRect.y, uvRect.height, ys);
  const Sprite& s = *texture;
  const float du = s.uvMax.x - s.uvMin.x, dv = s.uvMax.y - s.uvMin.y;
  for (int j = 0; j < ny; ++j) {
    const float y0 = r.y + ys[j].from * r.height, y1 = r.y + ys[j].to * r.height;
    // v runs from the sprite's top while the tile's fraction runs from its bottom.
    const float v0 = s.uvMax.y - ys[j].tileFrom * dv, v1 = s.uvMax.y - ys[j].tileTo * dv;
    for (int i = 0; i < nx; ++i) {
      const float x0 = r.x + xs[i].from * r.width, x1 = r.x + xs[i].to * r.width;
      const float u0 = s.uvMin.x + xs[i].tileFrom * du, u1 = s.uvMin.x + xs[i].tileTo * du;
      Vector2 c[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
      Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
      ctx.Quad(s.texture, c, uv, color);
    }
  }
}

}  // namespace platform
