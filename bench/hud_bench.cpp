// The HUD on the demo's sample save: the gold refresh that runs on every sale, the booster
// panel that runs every frame, and a whole frame of the HUD scene on the null device and
// offscreen.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/storage.h"
#include "scenes/demo_hud_scene.h"
#include "scenes/reset_game_state.h"
#include "scratch_folder.h"

namespace {

// The demo writes its sample save into a folder of its own.
void LoadDemo() {
  std::error_code ec;
  std::filesystem::path folder = ScratchFolder("snackbar-hud-bench");
  std::filesystem::remove_all(folder, ec);
  platform::Storage::SetDataFolder(folder);
  RegisterDemoHudScene();
  platform::Engine::Instance().scenes().LoadScene(kDemoHudSceneName);
  for (int i = 0; i < 10; ++i) platform::Engine::Instance().Step(1.f / 60);
}

void TearDown() {
  ResetGameState();
}

void BM_HudGoldChange(benchmark::State& state) {
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  LoadDemo();
  MainUI* hud = MainUI::Instance();
  for (auto _ : state) hud->OnGoldChange();
  TearDown();
}
BENCHMARK(BM_HudGoldChange)->Unit(benchmark::kMicrosecond);

void BM_HudBoosterPanel(benchmark::State& state) {
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  LoadDemo();
  MainUI* hud = MainUI::Instance();
  for (auto _ : state) hud->BoosterTimeHandler();
  TearDown();
}
BENCHMARK(BM_HudBoosterPanel)->Unit(benchmark::kMicrosecond);

void BM_HudFrameNullDevice(benchmark::State& state) {
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  LoadDemo();
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  TearDown();
}
BENCHMARK(BM_HudFrameNullDevice)->Unit(benchmark::kMillisecond);

void BM_HudFrameOffscreen(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  if (!platform::sdl::InstallOffscreen(w, h)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  LoadDemo();
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  TearDown();
}
BENCHMARK(BM_HudFrameOffscreen)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
