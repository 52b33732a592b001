#pragma once
// Visits the graphics of one canvas in draw order with what drawing and ray casts need: the
// map from the graphic's local space to screen pixels, the faded alpha, whether input may hit
// it, and the clip of the masks above it. Nested canvases that sort themselves are skipped
// (they are items of their own).

#include <optional>
#include <type_traits>

#include "platform/canvas.h"
#include "platform/geometry2d.h"
#include "platform/graphic.h"

namespace platform {

struct CanvasItem {
  Graphic* graphic = nullptr;
  Affine2D localToScreen;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  std::optional<Rect> clip;  // screen pixels
  int depth = 0;
};

// What a walk calls for each graphic: it refers to the caller's callable for the length of the
// call (a std::function would copy a capturing lambda to the heap on every walk).
class CanvasVisitor {
 public:
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, CanvasVisitor>)
      CanvasVisitor(F&& f)  // NOLINT(google-explicit-constructor): passed as a lambda
      : object_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* o, const CanvasItem& item) {
          (*static_cast<std::remove_reference_t<F>*>(o))(item);
        }) {}
  void operator()(const CanvasItem& item) const { call_(object_, item); }

 private:
  void* object_;
  void (*call_)(void*, const CanvasItem&);
};

// `worldToScreen` maps the canvas's world space to screen pixels (identity for screen-space
// canvases, whose world units are screen pixels).
void WalkCanvas(Canvas& canvas, const Affine2D& worldToScreen, CanvasVisitor visit);

// The 2D part of a transform's own placement (position, rotation, scale).
Affine2D LocalAffine(const Transform& transform);

// Local -> screen pixels for any interface object (through the camera for world canvases).
Affine2D InterfaceLocalToScreen(const GameObject& object);
// Screen point -> the object's local units; false when the map is degenerate.
bool ScreenPointToLocalPoint(const GameObject& object, Vector2 screen, Vector2& local);

// Alpha, blocksRaycasts and interactable of the canvas groups from `object` upwards.
struct GroupState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};
GroupState GroupStateOf(const GameObject& object);

}  // namespace platform
