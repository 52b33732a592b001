// One frame of the widget showcase: offscreen on the SDL software renderer (what a screenshot
// costs), and on the null device (layout, ray casts, sorting and batching without pixels).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/demo_ui_scene.h"
#include "scenes/reset_game_state.h"

namespace {

void LoadDemo() {
  RegisterDemoUiScene();
  platform::Engine::Instance().scenes().LoadScene(kDemoUiSceneName);
  // Let the start-up (spotlight, marker) settle and the glyph cache fill.
  for (int i = 0; i < 10; ++i) platform::Engine::Instance().Step(1.f / 60);
}

void TearDown() {
  ResetGameState();
}

void BM_DemoFrameOffscreen(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  if (!platform::sdl::InstallOffscreen(w, h)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  LoadDemo();
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  TearDown();
}
BENCHMARK(BM_DemoFrameOffscreen)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_DemoFrameNullDevice(benchmark::State& state) {
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  LoadDemo();
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  auto* device = dynamic_cast<platform::NullRenderDevice*>(platform::Graphics::device());
  state.counters["draw_calls"] = device ? device->drawCalls() : 0;
  state.counters["triangles"] = device ? device->triangles() : 0;
  TearDown();
}
BENCHMARK(BM_DemoFrameNullDevice)->Unit(benchmark::kMillisecond);

}  // namespace
