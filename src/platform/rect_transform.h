#pragma once
// Layout of an interface object inside its parent's rectangle. The object's Transform stays the
// one source of its position: anchoredPosition is read from and written to the local position,
// measured from the anchor reference point (the anchors' corners blended by the pivot), so a
// tween that moves the Transform and one that moves anchoredPosition agree.
//
// Size: parent size x (anchorMax - anchorMin) + sizeDelta. A rectangle without a parent
// rectangle (a canvas root) is just sizeDelta.

#include "platform/component.h"
#include "platform/geometry2d.h"

namespace platform {

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // These keep anchoredPosition (the rectangle moves with its reference point).
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);

  // In the object's own space, the pivot at the origin.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Fills the parent, inset by the given margins.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  RectTransform* parentRect() const;

  // Follows a change of the parent's size; anchoredPosition is kept.
  void ApplyLayout();
  // The same for a walk that lays out a whole hierarchy from the top: given the parent's
  // rectangle (null when the parent has none), returns this one for the children.
  Rect ApplyLayoutWithin(const Rect* parentRect);

 private:
  Vector2 AnchorReference() const;
  Vector2 AnchorReferenceWithin(const Rect* parentRect) const;
  Rect RectWithin(const Rect* parentRect) const;
  void Reanchor(Vector2 keepAnchored);

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 reference_;  // the anchor reference the local position is measured from
  mutable bool referenceKnown_ = false;
};

// The XY-plane part of a transform chain: local -> world.
Affine2D LocalToWorld2D(const Transform& transform);

}  // namespace platform
