#pragma once
// Plain 2D shapes for layout, hit tests and drawing: an axis-aligned rectangle and an affine
// map (what a transform chain does to its XY plane, and world -> screen -> device).

#include <algorithm>

#include "platform/math.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner
  constexpr bool operator==(const Rect&) const = default;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  Rect Intersect(const Rect& o) const {
    Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
    Vector2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
    if (hi.x < lo.x) hi.x = lo.x;
    if (hi.y < lo.y) hi.y = lo.y;
    return MinMax(lo, hi);
  }
};

// p' = (a*x + c*y + tx, b*x + d*y + ty)
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this after `first`
  Affine2D operator*(const Affine2D& first) const {
    return {a * first.a + c * first.b,        b * first.a + d * first.b,
            a * first.c + c * first.d,        b * first.c + d * first.d,
            a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  Affine2D Inverse() const {
    float det = Determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
};

// The axis-aligned box around a rectangle mapped by `m`.
inline Rect BoundsOf(const Affine2D& m, const Rect& r) {
  Vector2 p[4] = {m.Apply(r.min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.max()),
                  m.Apply({r.xMax(), r.yMin()})};
  Vector2 lo = p[0], hi = p[0];
  for (const Vector2& q : p) {
    lo = {lo.x < q.x ? lo.x : q.x, lo.y < q.y ? lo.y : q.y};
    hi = {hi.x > q.x ? hi.x : q.x, hi.y > q.y ? hi.y : q.y};
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace platform
