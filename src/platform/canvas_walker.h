#pragma once
// Visits the graphics of one canvas in draw order with what drawing and ray casts need: the
// map from the graphic's local space to screen pixels, the faded alpha, whether input may hit
// it, and the clip of the masks above it. Nested canvases that sort themselves are skipped
// (they are items of their own).

#include <functional>
#include <optional>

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

// `worldToScreen` maps the canvas's world space to screen pixels (identity for screen-space
// canvases, whose world units are screen pixels).
void WalkCanvas(Canvas& canvas, const Affine2D& worldToScreen,
                const std::function<void(const CanvasItem&)>& visit);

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
