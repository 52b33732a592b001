#pragma once
// Pointer events for interface and world objects. A component takes part by deriving from the
// handler interfaces it needs; the event system sends each event to the first object up the
// hierarchy from the hit that handles it, as in the engines the game was designed for.

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"

namespace platform {

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Vector2 screenPosition;
  Vector3 worldPosition;
  bool world = false;  // through the camera (world canvases, 2D colliders)
  int sortingLayer = 0;
  int sortingOrder = 0;
  int depth = 0;  // draw order inside its canvas; later is in front
  bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
 public:
  Vector2 position, delta, pressPosition;
  RaycastResult pointerCurrentRaycast, pointerPressRaycast;
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;     // got the down (or would get the click)
  GameObject* rawPointerPress = nullptr;  // the object actually hit at the press
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  std::vector<GameObject*> hovered;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

namespace ExecuteEvents {

// Handlers of kind H on the object: enabled components of an active object.
template <class H>
std::vector<H*> HandlersOn(GameObject* object) {
  std::vector<H*> out;
  if (!object || !object->activeInHierarchy()) return out;
  for (const auto& c : object->components()) {
    if (!c->enabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
  }
  return out;
}

// The first object from `root` upwards with a handler of kind H; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
  for (GameObject* o = root; o; o = o->parent()) {
    if (!HandlersOn<H>(o).empty()) return o;
  }
  return nullptr;
}

// Calls every handler of kind H on `target`; true when there was one.
template <class H>
bool Execute(GameObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
  auto handlers = HandlersOn<H>(target);
  for (H* h : handlers) (h->*method)(data);
  return !handlers.empty();
}

// Sends to the first handler upwards from `root`; returns the object that handled it.
template <class H>
GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data,
                             void (H::*method)(PointerEventData&)) {
  GameObject* target = GetEventHandler<H>(root);
  if (target) Execute<H>(target, data, method);
  return target;
}

}  // namespace ExecuteEvents

}  // namespace platform
