/*
 * Turns anchors, pivot and size delta into a rectangle around the pivot, and moves the Transform's
 * local position to match. The two are tied by reference_, a cached anchor point: local position
 * minus reference_ is the anchored position. The anchor and pivot setters read that difference,
 * change their field, then call Reanchor, which derives a new reference and writes the position
 * back against it.
 */
#include "platform/rect_transform.h"

#include "platform/game_object.h"

namespace platform {

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::RectWithin(const Rect* parent) const {
  Vector2 size = sizeDelta_;
  if (parent) {
    Vector2 ps = parent->size();
    size = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  }
  // With a parent 200 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, the width is 180 and x is
  // -90.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  RectTransform* parent = parentRect();
  if (!parent) return RectWithin(nullptr);
  Rect pr = parent->rect();
  return RectWithin(&pr);
}

Vector2 RectTransform::AnchorReferenceWithin(const Rect* pr) const {
  if (!pr) return {};
  Vector2 lo{pr->x + pr->width * anchorMin_.x, pr->y + pr->height * anchorMin_.y};
  Vector2 hi{pr->x + pr->width * anchorMax_.x, pr->y + pr->height * anchorMax_.y};
  return {Lerp(lo.x, hi.x, pivot_.x), Lerp(lo.y, hi.y, pivot_.y)};
}

Vector2 RectTransform::AnchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return AnchorReferenceWithin(nullptr);
  Rect pr = parent->rect();
  return AnchorReferenceWithin(&pr);
}

Vector2 RectTransform::anchoredPosition() const {
  // Only the first read derives the reference. Later reads keep the cached one even after the
  // parent has changed size, so ApplyLayout can still recover the offset that held before the
  // change.
  if (!referenceKnown_) {
    reference_ = AnchorReference();
    referenceKnown_ = true;
  }
  return transform()->localPosition().xy() - reference_;
}

void RectTransform::Reanchor(Vector2 keep) {
  reference_ = AnchorReference();
  referenceKnown_ = true;
  Vector3 lp = transform()->localPosition();
  transform()->SetLocalPosition({reference_.x + keep.x, reference_.y + keep.y, lp.z});
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  Reanchor(p);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  // Read before the anchor changes: if the reference is not known yet, this call derives it, and
  // it must come from the old anchors.
  Vector2 keep = anchoredPosition();
  anchorMin_ = v;
  Reanchor(keep);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Vector2 keep = anchoredPosition();
  anchorMax_ = v;
  Reanchor(keep);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Vector2 keep = anchoredPosition();
  anchorMin_ = min, anchorMax_ = max;
  Reanchor(keep);
}

void RectTransform::SetPivot(Vector2 v) {
  Vector2 keep = anchoredPosition();
  pivot_ = v;
  Reanchor(keep);
}

void RectTransform::ApplyLayout() {
  // The argument is evaluated against the old reference before Reanchor replaces it. For an anchor
  // on the parent's right edge, as that edge moves from 100 to 150, a local x of 90 becomes 140
  // and the anchored x stays -10.
  Reanchor(anchoredPosition());
}

Rect RectTransform::ApplyLayoutWithin(const Rect* parentRect) {
  // ApplyLayout with the parent's rectangle given instead of derived up the hierarchy.
  if (!referenceKnown_) reference_ = AnchorReferenceWithin(parentRect);
  Vector2 keep = transform()->localPosition().xy() - reference_;
  reference_ = AnchorReferenceWithin(parentRect);
  referenceKnown_ = true;
  Vector3 lp = transform()->localPosition();
  transform()->SetLocalPosition({reference_.x + keep.x, reference_.y + keep.y, lp.z});
  return RectWithin(parentRect);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2{};
  if (axis == RectAxis::Horizontal) {
    // Solves RectWithin's size formula for sizeDelta_. The anchor reference does not depend on the
    // size, so no Reanchor is needed.
    sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0}, anchorMax_ = {1, 1};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // The old anchored position is dropped. Margins 10 left and 30 right in a parent spanning -100
  // to 100, pivot 0.5, give width 160 and x -10, so the rectangle spans -90 to 70.
  Vector2 keep{Lerp(left, -right, pivot_.x), Lerp(bottom, -top, pivot_.y)};
  Reanchor(keep);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = rect();
  const Transform* t = transform();
  corners[0] = t->TransformPoint({r.xMin(), r.yMin(), 0});
  corners[1] = t->TransformPoint({r.xMin(), r.yMax(), 0});
  corners[2] = t->TransformPoint({r.xMax(), r.yMax(), 0});
  corners[3] = t->TransformPoint({r.xMax(), r.yMin(), 0});
}

Affine2D LocalToWorld2D(const Transform& t) {
  // Three points through Transform::TransformPoint's steps, carried up the parents in one walk:
  // the same arithmetic, so the same bits, for a third of the walking.
  Vector3 o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0};
  for (const Transform* level = &t; level; level = level->parent()) {
    const Quaternion& q = level->localRotation();
    const Vector3 scale = level->localScale(), position = level->localPosition();
    const bool identity = q.IsIdentity();
    auto step = [&](Vector3 p) {
      Vector3 scaled = Vector3::Scale(p, scale);
      return (identity ? scaled : q.Rotate(scaled)) + position;
    };
    o = step(o), x = step(x), y = step(y);
  }
  // Subtracting the moved origin takes the translation out of both axes: scale 2 at position 5
  // sends 0 to 5 and 1 to 7, leaving 2.
  return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

}  // namespace platform
