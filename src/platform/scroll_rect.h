#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this object when unset) along the
// enabled axes, clamped so the content never leaves a gap; after release it glides and slows
// by decelerationRate per second.

#include "platform/component.h"
#include "platform/pointer_events.h"
#include "platform/rect_transform.h"

namespace platform {

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Vector2 velocity;

  // 0 at the bottom (left) end, 1 at the top (right) end.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  bool dragging() const { return dragging_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  // Content rectangle in the viewport's space.
  Rect ContentRect() const;
  // How far the content must move to close any gap.
  Vector2 ClampOffset() const;
  void Move(Vector2 delta);

  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_, lastContent_;
};

}  // namespace platform
