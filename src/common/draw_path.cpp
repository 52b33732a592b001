/*
 * Samples a path at pointNumb parameter values and copies the points to the object's line
 * renderer, or empties both without a path.
 */
#include "common/draw_path.h"

#include "platform/game_object.h"
#include "platform/line_renderer.h"

namespace KVR::ActionLib {

void DrawPath::RendererPath() {
  if (!path || pointNumb <= 0) {
    line.SetPositionCount(0);
    if (auto* drawn = GetComponent<platform::LineRenderer>()) drawn->SetPositionCount(0);
    return;
  }
  line.SetPositionCount(pointNumb);
  for (int j = 0; j < pointNumb - 1; ++j) {
    line.SetPosition(j, path->GetPos(static_cast<float>(j) / static_cast<float>(pointNumb)));
  }
  // With 20 points the loop stops at t = 18/20.
  line.SetPosition(pointNumb - 1, path->GetPos(1.f));
  if (auto* drawn = GetComponent<platform::LineRenderer>()) {
    drawn->useWorldSpace = true;
    drawn->positions = line.positions;
  }
}

}  // namespace KVR::ActionLib
