/*
 * Turns each pair of neighbouring points into one coloured quad and works out the world box around
 * the line. Draw needs local points and bounds needs world points, so useWorldSpace makes exactly
 * one of them convert.
 */
#include "platform/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace platform {

void LineRenderer::Draw(DrawContext& ctx) {
  if (positions.size() < 2 || width <= 0) return;
  // Drawing happens in the object's local space; world points are brought into it.
  Affine2D toLocal = useWorldSpace ? LocalToWorld2D(*transform()).Inverse() : Affine2D{};
  float half = width * 0.5f;
  for (size_t i = 0; i + 1 < positions.size(); ++i) {
    Vector2 a = toLocal.Apply({positions[i].x, positions[i].y});
    Vector2 b = toLocal.Apply({positions[i + 1].x, positions[i + 1].y});
    Vector2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Coinciding points have no direction, and dividing by their length would give NaN corners.
    if (len < 1e-6f) continue;
    Vector2 u{d.x / len, d.y / len};
    // For (0,0) to (2,0) at width 0.2, n is (0, 0.1) and the corners span x -0.1 to 2.1.
    Vector2 n{-u.y * half, u.x * half};
    a = a - u * half;
    b = b + u * half;
    Vector2 q[4] = {a - n, a + n, b + n, b - n};
    ctx.Quad(0, q, {0, 0}, {1, 1}, color);
  }
}

Rect LineRenderer::bounds() const {
  if (positions.empty()) return {};
  Affine2D toWorld = useWorldSpace ? Affine2D{} : LocalToWorld2D(*transform());
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& p : positions) {
    Vector2 w = toWorld.Apply({p.x, p.y});
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  float pad = width;  // generous: the line's own scale is not known here
  return Rect::MinMax({lo.x - pad, lo.y - pad}, {hi.x + pad, hi.y + pad});
}

}  // namespace platform
