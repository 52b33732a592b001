#pragma once
// Test base for anything drawn or touched: a fresh engine with Graphics installed on a null
// device (or offscreen on the SDL software renderer), a fresh event registry, and helpers that
// drive the one pointer through whole frames.

#include <memory>

#include "platform/math.h"
#include "platform/render_device.h"
#include "support/engine_fixture.h"

namespace testing_support {

class GraphicsTest : public EngineTest {
 protected:
  void SetUp() override;

  // Screen (and device) size for this test; lays out the canvases again.
  void SetScreen(int width, int height);

  // Each pushes the event and steps one frame.
  void Press(platform::Vector2 screen);
  void MoveTo(platform::Vector2 screen);
  void Release(platform::Vector2 screen);
  void Tap(platform::Vector2 screen);
  // Press at `from`, move to `to` in `steps` frames, release there.
  void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 5);
};

}  // namespace testing_support
