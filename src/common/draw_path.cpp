#include "common/draw_path.h"

namespace KVR::ActionLib {

void DrawPath::RendererPath() {
  if (!path || pointNumb <= 0) {
    line.SetPositionCount(0);
    return;
  }
  line.SetPositionCount(pointNumb);
  for (int j = 0; j < pointNumb - 1; ++j) {
    line.SetPosition(j, path->GetPos(static_cast<float>(j) / static_cast<float>(pointNumb)));
  }
  line.SetPosition(pointNumb - 1, path->GetPos(1.f));
}

}  // namespace KVR::ActionLib
