#pragma once
// A line drawn along a CustomPath. The points go into `line` (the calls of a line renderer:
// count and positions) and, when the object has one, into its LineRenderer, which draws them.

#include <vector>

#include "common/custom_path.h"
#include "platform/component.h"
#include "platform/math.h"

namespace KVR::ActionLib {

class DrawPath : public platform::Component {
 public:
  struct LinePoints {
    std::vector<platform::Vector3> positions;
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) {
      positions.resize(static_cast<size_t>(count < 0 ? 0 : count));
    }
    void SetPosition(int index, platform::Vector3 p) {
      if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
    }
  };

  LinePoints line;
  CustomPath* path = nullptr;
  int pointNumb = 20;

  // Point j < pointNumb - 1 at t = j / pointNumb, the last one at the end of the path.
  void RendererPath();
};

}  // namespace KVR::ActionLib
