/*
 * Installs a null render device over the engine fixture and turns pointer gestures into queued
 * input, with one frame stepped per event.
 */
#include "support/graphics_fixture.h"

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace testing_support {

void GraphicsTest::SetUp() {
  EngineTest::SetUp();
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  SetScreen(1080, 1920);
}

void GraphicsTest::SetScreen(int width, int height) {
  // Screen, viewport and device must agree before the canvases are laid out. A device of another
  // type keeps its own output size.
  platform::Screen::SetSize(width, height);
  platform::Graphics::SetViewport({0, 0, width, height});
  if (auto* null = dynamic_cast<platform::NullRenderDevice*>(platform::Graphics::device())) {
    null->SetOutputSize(width, height);
  }
  platform::Canvas::UpdateAllLayouts();
}

void GraphicsTest::Press(platform::Vector2 p) {
  platform::Input::PushPointerDown(p);
  StepFrames(1);
}

void GraphicsTest::MoveTo(platform::Vector2 p) {
  platform::Input::PushPointerMove(p);
  StepFrames(1);
}

void GraphicsTest::Release(platform::Vector2 p) {
  platform::Input::PushPointerUp(p);
  StepFrames(1);
}

void GraphicsTest::Tap(platform::Vector2 p) {
  Press(p);
  Release(p);
}

// With 5 steps the moves land at 1/5, 2/5 and so on up to `to` itself, so a drag takes seven
// frames with the press and release.
void GraphicsTest::Drag(platform::Vector2 from, platform::Vector2 to, int steps) {
  Press(from);
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  Release(to);
}

}  // namespace testing_support
