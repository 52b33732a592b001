// The built-in player on the first shipped map, headless as `--headless --autoplay` runs it:
// how many seconds of game time one real second plays. The game starts from its first scene on
// a fresh save; the player picks the theme and plays on through the iterations, so later
// iterations see a busier restaurant.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "autoplay/autoplayer.h"
#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "grid/grid.h"
#include "hud/main_ui_template.h"
#include "maps/map_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/render_device.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "scenes/gameplay_scene.h"
#include "scenes/reset_game_state.h"
#include "scenes/start_scenes.h"
#include "scratch_folder.h"
#include "ui/sound_manager.h"

namespace {

constexpr double kGameSecondsPerIteration = 60;

void BM_AutoplayFirstMap(benchmark::State& state) {
  const platform::LogLevel level = platform::Log::Level();
  platform::Log::SetLevel(platform::LogLevel::Warning);  // the player logs every tap
  std::error_code ec;
  const std::filesystem::path folder = ScratchFolder("snackbar-autoplay-bench");
  platform::Random::Seed(7);  // the same taps every run, so runs compare
  std::filesystem::remove_all(folder, ec);
  platform::Storage::SetDataFolder(folder);
  platform::Clock::Set(
      std::make_shared<platform::GameTimeClock>(platform::Clock::Current().UtcNow()));
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr,
                              false);
  platform::Screen::SetSize(1080, 1920);
  platform::Engine& engine = platform::Engine::Instance();
  RegisterMainUITemplate();
  RegisterStartScenes();
  RegisterGamePlayScene();
  platform::GameObject* host = platform::CreateGameObject("Autoplay");
  platform::DontDestroyOnLoad(host);
  auto* player = host->AddComponent<Autoplayer>();
  engine.scenes().LoadScene(kFirstSceneName);
  engine.RunHeadless(15);  // start-up, the theme choice and the map load

  for (auto _ : state) engine.RunHeadless(kGameSecondsPerIteration);
  state.counters["game_s_per_s"] =
      benchmark::Counter(kGameSecondsPerIteration * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["taps"] = player->Taps();

  ResetGameState();
  std::filesystem::remove_all(folder, ec);
  platform::Log::SetLevel(level);
}
BENCHMARK(BM_AutoplayFirstMap)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
