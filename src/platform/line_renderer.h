#pragma once
// A polyline of a given width and colour among the world's renderers. Points are world
// positions unless useWorldSpace is off (then local to the object); each segment is a quad,
// lengthened by half the width at both ends so the joins close.

#include <vector>

#include "platform/sprite_renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float width = 0.1f;
  Color color = Color::white();
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
  void SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
  }

  void Draw(DrawContext& ctx) override;
  Rect bounds() const override;
};

}  // namespace platform
