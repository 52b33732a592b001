/*
 * Sorts pointer events by kind and hands them to callbacks. Each handler override passes its own
 * EventTriggerType to Fire, which runs the callbacks added for that type on the same event data.
 * By its base classes it is a handler of all eight kinds, even those that have no callback.
 */
#pragma once
// Pointer callbacks set up in code or by a template, without a component class of their own.
// Like its namesake it takes every kind of pointer event, drags included.

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/pointer_events.h"

namespace platform {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  Drag,
  BeginDrag,
  EndDrag
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Callback = std::function<void(PointerEventData&)>;
  // Several callbacks may share a type and run in the order they were added. An empty callback is
  // kept but skipped when the event comes.
  void AddListener(EventTriggerType type, Callback callback);

  void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }

 private:
  void Fire(EventTriggerType type, PointerEventData& data);
  // One list serves all types, and Fire goes through it whole.
  std::vector<std::pair<EventTriggerType, Callback>> entries_;
};

}  // namespace platform
