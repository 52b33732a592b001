#include "platform/draw_context.h"

#include <cmath>

namespace platform {

void Batcher::SetClip(const RectInt* clip) {
  std::optional<RectInt> next = clip ? std::optional<RectInt>(*clip) : std::nullopt;
  if (next == clip_) return;
  Flush();
  clip_ = next;
  device_.SetClip(clip ? &*clip_ : nullptr);
}

void Batcher::Add(TextureId texture, const RenderVertex* v, int vc, const int* idx, int ic) {
  if (texture != texture_ || vertices_.size() + static_cast<size_t>(vc) > 65000) {
    Flush();
    texture_ = texture;
  }
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + vc);
  for (int i = 0; i < ic; ++i) indices_.push_back(base + idx[i]);
}

void Batcher::Flush() {
  if (!indices_.empty()) {
    device_.DrawTriangles(texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                          indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

float DrawContext::pixelScale() const {
  return std::sqrt(std::fabs(toDevice_.Determinant()));
}

Color32 DrawContext::Final(Color c) const {
  if (override_) c = {override_->r, override_->g, override_->b, override_->a * c.a};
  c.a *= alpha_;
  return Color32::From(c);
}

void DrawContext::Quad(TextureId texture, const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax,
                       Color color, bool snap) {
  Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
  Quad(texture, corners, uv, color, snap);
}

void DrawContext::Quad(TextureId texture, const Vector2 corners[4], const Vector2 uv[4],
                       Color color, bool snap) {
  Color32 c = Final(color);
  if (c.a == 0) return;
  RenderVertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {toDevice_.Apply(corners[i] + offset_), c, uv[i]};
  if (snap && toDevice_.b == 0 && toDevice_.c == 0) {
    // Whole device pixels keep glyphs sharp on an unrotated canvas.
    float dx = std::round(v[1].position.x) - v[1].position.x;
    float dy = std::round(v[1].position.y) - v[1].position.y;
    for (auto& vert : v) vert.position = {vert.position.x + dx, vert.position.y + dy};
  }
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  batcher_.Add(texture, v, 4, kIdx, 6);
}

void DrawContext::Fan(TextureId texture, const Vector2* points, const Vector2* uv, int count,
                      Color color) {
  if (count < 3) return;
  Color32 c = Final(color);
  if (c.a == 0) return;
  std::vector<RenderVertex> v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) v[i] = {toDevice_.Apply(points[i] + offset_), c, uv[i]};
  std::vector<int> idx;
  for (int i = 1; i + 1 < count; ++i) idx.insert(idx.end(), {0, i, i + 1});
  batcher_.Add(texture, v.data(), count, idx.data(), static_cast<int>(idx.size()));
}

}  // namespace platform
