// A frame of the whole play scene: the first shipped map loaded by the map load driver, its
// first line open and served, the HUD, the popups and the fly-ins in place, on the null device
// (simulation, layout, ray casts, batching) and offscreen on the software renderer.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "allocation_counter.h"
#include "app/start_on_map.h"
#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "grid/grid.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/layer_cache.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/storage.h"
#include "progression/un_mask.h"
#include "scenes/gameplay_scene.h"
#include "scenes/reset_game_state.h"
#include "scratch_folder.h"
#include "ui/sound_manager.h"

namespace {

// A save past the first minutes: the first line open at level 6 with its machine unboxed, the
// tutorial at `tutorialStage` (7: done; 6: its last stage points at the map upgrades under the
// spotlight). False when the map did not start.
bool LoadFirstMap(int tutorialStage = 7) {
  std::error_code ec;
  std::filesystem::path folder = ScratchFolder("snackbar-gameplay-bench");
  std::filesystem::remove_all(folder, ec);
  platform::Storage::SetDataFolder(folder);
  LocalDataCustom& data = DataManager::Instance().LocalData();
  data.MapGroupThemeData().isSelectTheme = true;
  LevelData& level = data.GetLevelData(0);
  level.tutorialStage = tutorialStage;
  level.isFirstStart = false;
  ProductMachineData& line = level.GetProductMachineData(0);
  line.level = 0;
  line.exp = 6;
  line.AddUnbox(0);
  RegisterGamePlayScene();
  platform::Engine& engine = platform::Engine::Instance();
  engine.scenes().LoadScene(kGamePlaySceneName);
  for (int i = 0; i < 3000 && !(MapLoadManager::Instance() && MapLoadManager::Instance()->isGameStart);
       ++i) {
    engine.Step(1.f / 60);
  }
  if (!MapLoadManager::Instance() || !MapLoadManager::Instance()->isGameStart) return false;
  // Guests seated, orders cooking, coins flying.
  for (int i = 0; i < 20 * 60; ++i) engine.Step(1.f / 60);
  return true;
}

// The seventh map of the first theme, every product line at its top level (what `--map 6
// --full-map` starts): the busiest shipped floor.
bool LoadBusiestMap() {
  std::error_code ec;
  std::filesystem::path folder = ScratchFolder("snackbar-busy-bench");
  std::filesystem::remove_all(folder, ec);
  platform::Storage::SetDataFolder(folder);
  if (!StartOnMap(6, true).empty()) return false;
  RegisterGamePlayScene();
  platform::Engine& engine = platform::Engine::Instance();
  engine.scenes().LoadScene(kGamePlaySceneName);
  for (int i = 0;
       i < 3000 && !(MapLoadManager::Instance() && MapLoadManager::Instance()->isGameStart); ++i) {
    engine.Step(1.f / 60);
  }
  if (!MapLoadManager::Instance() || !MapLoadManager::Instance()->isGameStart) return false;
  for (int i = 0; i < 20 * 60; ++i) engine.Step(1.f / 60);
  return true;
}

void TearDown() {
  ResetGameState();
}

void BM_GamePlayFrameNullDevice(benchmark::State& state) {
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  if (!LoadFirstMap()) state.SkipWithError("the first map did not start");
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  TearDown();
}
BENCHMARK(BM_GamePlayFrameNullDevice)->Unit(benchmark::kMillisecond);

// Heap allocations of one steady frame of the same scene; a steady frame should make none.
void BM_GamePlayFrameAllocations(benchmark::State& state) {
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  if (!LoadFirstMap()) state.SkipWithError("the first map did not start");
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  TearDown();
}
BENCHMARK(BM_GamePlayFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_GamePlayFrameOffscreen(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  if (!platform::sdl::InstallOffscreen(w, h)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  if (!LoadFirstMap()) state.SkipWithError("the first map did not start");
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  TearDown();
}
BENCHMARK(BM_GamePlayFrameOffscreen)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// The same frame with the screen dimmed but for the map upgrade button.
void BM_GamePlayFrameSpotlit(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  if (!platform::sdl::InstallOffscreen(w, h)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  if (!LoadFirstMap(6)) state.SkipWithError("the first map did not start");
  if (!UnMask::Instance() || !UnMask::Instance()->IsOpen()) {
    state.SkipWithError("the spotlight is not up");
  }
  for (auto _ : state) platform::Engine::Instance().Step(1.f / 60);
  TearDown();
}
BENCHMARK(BM_GamePlayFrameSpotlit)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// Second argument 0: every frame drawn whole, without the kept layer (what it saves).
void BM_GamePlayFrameBusiestMap(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  if (!platform::sdl::InstallOffscreen(w, h)) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  if (!LoadBusiestMap()) state.SkipWithError("the busiest map did not start");
  platform::LayerCache::SetEnabled(state.range(1) != 0);
  platform::Engine::Instance().Step(1.f / 60);
  platform::LayerCache* cache = platform::LayerCache::Current();
  const int restoredBefore = cache ? cache->stats().framesRestored : 0;
  double kept = 0;
  for (auto _ : state) {
    platform::Engine::Instance().Step(1.f / 60);
    if (cache) kept += cache->keptCount() / std::max(1.0, double(cache->lastCount()));
  }
  if (cache && state.range(1) != 0) {
    // Frames that put the kept picture back, and the share of each frame's pieces it held.
    state.counters["restored"] = benchmark::Counter(cache->stats().framesRestored - restoredBefore,
                                                    benchmark::Counter::kAvgIterations);
    state.counters["kept"] = benchmark::Counter(kept, benchmark::Counter::kAvgIterations);
  }
  TearDown();
}
BENCHMARK(BM_GamePlayFrameBusiestMap)
    ->ArgsProduct({{540, 1080}, {1, 0}})
    ->ArgNames({"", "cached"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
