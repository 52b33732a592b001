#include "app/game_app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/content_commands.h"
#include "app/save_commands.h"
#include "app/start_on_map.h"
#include "autoplay/autoplayer.h"
#include "core/version.h"
#include "data/data_manager.h"
#include "hud/main_ui_template.h"
#include "maps/catalogue_level_bounds.h"
#include "maps/map_load_manager.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/letterbox.h"
#include "platform/libnotify_presenter.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "progression/mobile_notification_manager.h"
#include "scenes/demo_hud_scene.h"
#include "scenes/demo_ui_scene.h"
#include "scenes/dev_panel_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/reset_game_state.h"
#include "scenes/start_scenes.h"
#include "services/analytics_report.h"
#include "services/bootstrap.h"
#ifdef SNACKBAR_HAVE_SDL
#include "platform/sdl/controller_rumble.h"
#include "platform/sdl/mixer_audio_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_url_opener.h"
#endif

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "snackbar: %s\n", message.c_str());
  return 1;
}

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

void Finish(platform::Engine& engine) {
  if (int signal = platform::Application::stopSignal()) {
    platform::Log::Info("stop signal " + std::to_string(signal) + ": saving and quitting");
  }
  engine.BroadcastQuit();
  platform::Log::Info("ran " + std::to_string(platform::Time::frameCount()) + " frames, " +
                      std::to_string(platform::Time::time()) + " s of game time");
  ResetGameState();
}

#ifdef SNACKBAR_HAVE_SDL
int RunScreenshot(const CommandLine& cl, platform::Engine& engine, const std::string& scene) {
  std::string error;
  if (!platform::sdl::InstallOffscreen(cl.screenshotWidth, cl.screenshotHeight, &error))
    return Fail(error);
  // Framed as a window of that size would be, bars and all.
  const platform::RectInt frame =
      platform::LetterboxViewport(cl.screenshotWidth, cl.screenshotHeight);
  platform::Screen::SetSize(frame.width, frame.height);
  platform::Graphics::SetViewport(frame);
  engine.scenes().LoadScene(scene);
  if (!cl.screenshotTimes.empty()) {
    std::string base = cl.screenshot, ext = ".png";
    if (size_t dot = base.rfind('.');
        dot != std::string::npos && base.find('/', dot) == std::string::npos) {
      ext = base.substr(dot);
      base.resize(dot);
    }
    for (size_t i = 0; i < cl.screenshotTimes.size(); ++i) {
      double wait = cl.screenshotTimes[i] - platform::Time::time();
      if (wait > 0) engine.RunHeadless(wait);
      std::string file = base + "-" + std::to_string(i + 1) + ext;
      if (!platform::sdl::SaveScreenshot(file, &error)) {
        Finish(engine);
        return Fail(error);
      }
      platform::Log::Info("wrote " + file + " at " + std::to_string(platform::Time::time()) + " s");
    }
    Finish(engine);
    return 0;
  }
  // A few frames let the layout settle and the scene's start-up run before the capture.
  engine.RunHeadless(cl.seconds.value_or(0.1));
  if (!platform::sdl::SaveScreenshot(cl.screenshot, &error)) {
    Finish(engine);
    return Fail(error);
  }
  platform::Log::Info("wrote " + cl.screenshot);
  Finish(engine);
  return 0;
}

int RunWindow(const CommandLine& cl, platform::Engine& engine, const std::string& scene) {
  std::string error;
  auto window =
      platform::sdl::GameWindow::Open(kWindowWidth, kWindowHeight, "Snackbar Tycoon", &error);
  if (!window) return Fail(error + " (use --headless, or --screenshot FILE to render offscreen)");
  window->InstallGraphics();
  platform::sdl::InstallUrlOpener();
  // A notification falls due while the window sits minimised or behind others.
  std::unique_ptr<platform::LibnotifyPresenter> desktop =
      platform::LibnotifyPresenter::Load("Snackbar Tycoon");
  platform::RecordedNotifications::Desktop().SetPresenter(desktop.get());
  // Clicking it brings the game back, which takes it off the desktop like coming back does.
  if (desktop) desktop->SetOnOpen([&window] { window->Raise(); });
  engine.scenes().LoadScene(scene);
  double limit = cl.seconds.value_or(-1);
  using Clock = std::chrono::steady_clock;
  while (!platform::Application::quitRequested() && window->PumpEvents()) {
    Clock::time_point start = Clock::now();
    if (desktop) desktop->Pump();
    engine.Step(window->FrameSeconds());
    if (limit >= 0 && platform::Time::time() >= limit) break;
    // Vsync paces most machines; this keeps a software window from spinning.
    auto frame =
        std::chrono::microseconds(1000000 / std::max(1, platform::Application::targetFrameRate()));
    std::this_thread::sleep_until(start + frame);
  }
  Finish(engine);
  platform::RecordedNotifications::Desktop().SetPresenter(nullptr);
  window.reset();
  return 0;
}
#endif

// The built-in player on a persistent object, so it plays on across map changes. Its clock
// runs with game time, so boosters last as long in a fast headless run as in play.
void StartAutoplay(const CommandLine& cl) {
  platform::Clock::Set(
      std::make_shared<platform::GameTimeClock>(platform::Clock::Current().UtcNow()));
  platform::GameObject* host = platform::CreateGameObject("Autoplay");
  platform::DontDestroyOnLoad(host);
  auto* player = host->AddComponent<Autoplayer>();
  player->theme = cl.chooseTheme >= 0 ? cl.chooseTheme : 0;
}

// Plays `seconds` of game time, or less when the map cannot load: nothing would run after
// that, and a script must not see a green run. True when the load failed.
bool RunHeadless(platform::Engine& engine, double seconds) {
  const double end = platform::Time::time() + seconds;
  while (platform::Time::time() + 1e-9 < end && !platform::Application::quitRequested()) {
    engine.RunHeadless(std::min(1.0, end - platform::Time::time()));
    const MapLoadManager* load = MapLoadManager::Instance();
    if (load && !load->ConfigurationError().empty()) return true;
  }
  return false;
}

}  // namespace

int RunGame(const CommandLine& cl) {
  if (!cl.assetsDir.empty()) platform::Resources::SetRoot(cl.assetsDir);
  if (!cl.dataDir.empty()) platform::Storage::SetDataFolder(cl.dataDir);
  if (!cl.command.empty()) {
    if (cl.command[0] == "content") {
      return RunContentCommand({cl.command.begin() + 1, cl.command.end()}, std::cout, std::cerr);
    }
    if (cl.command[0] == "analytics") {
      return RunAnalyticsReport({cl.command.begin() + 1, cl.command.end()}, std::cout, std::cerr);
    }
    if (cl.command[0] == "save") {
      return RunSaveCommand({cl.command.begin() + 1, cl.command.end()}, std::cout, std::cerr);
    }
    return Fail("unknown command '" + cl.command[0] + "' (see --help)");
  }
  platform::Log::Info(std::string("Snackbar Tycoon ") + GameVersion());
  platform::Application::HandleStopSignals();
  // The save is trimmed to what the catalogue's maps can hold when it loads.
  LocalDataCustom::SetLevelBounds(CatalogueLevelBounds);
  if (cl.seed) platform::Random::Seed(*cl.seed);
  platform::Time::SetTimeScale(cl.speed);
  // The built-in player watches every video to the end at once, so pacing includes them.
  if (std::string error = Bootstrap::ConfigureHouseAds(cl.autoplay ? cl.ads + ",instant" : cl.ads);
      !error.empty()) {
    return Fail(error);
  }

  platform::Engine& engine = platform::Engine::Instance();
  engine.scenes().Register("Empty", [](platform::Scene&) {});
  RegisterDemoUiScene();
  RegisterDemoHudScene();
  RegisterMainUITemplate();
  RegisterStartScenes();
  RegisterGamePlayScene();
  // The autoplayer taps the theme card itself.
  SetScriptedThemeChoice(cl.autoplay ? -1 : cl.chooseTheme);
  SetDevPanel(cl.devPanel);
  if (cl.notifyAfter) {
    MobileNotificationManager::SetDelayOverride(std::chrono::seconds(*cl.notifyAfter));
  }
  if (cl.autoplay) StartAutoplay(cl);
  // The game starts in its first scene, which prepares the services and moves on to the play
  // scene behind the clouds.
  std::string scene = cl.demoUi ? kDemoUiSceneName : kFirstSceneName;
  if (cl.demoHud) {
    scene = kDemoHudSceneName;
    // The demo writes a sample save: never over the player's own.
    if (cl.dataDir.empty()) {
      std::error_code ec;
      std::filesystem::path folder = std::filesystem::temp_directory_path(ec) / "snackbar-demo-hud";
      std::filesystem::remove_all(folder, ec);
      platform::Storage::SetDataFolder(folder);
    }
  }
  // The showcases have no first scene to open the save store for them.
  if (cl.demoUi || cl.demoHud) DataManager::Preload();
  if (cl.map >= 0 && !cl.demoUi && !cl.demoHud) {
    std::string error = StartOnMap(cl.map, cl.fullMap);
    if (!error.empty()) return Fail(error);
  }

  if (cl.headless && cl.screenshot.empty()) {
    // The autoplayer taps through the event system, which runs with the drawing services: on
    // the null device, laying out and ray casting but drawing nothing.
    if (cl.autoplay) {
      platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr,
                                  false);
      platform::Screen::SetSize(1080, 1920);
    }
    engine.scenes().LoadScene(scene);
    const bool loadFailed = RunHeadless(engine, cl.seconds.value_or(60.0));
    Finish(engine);
    // The load driver has logged the file and the field.
    return loadFailed ? 1 : 0;
  }
#ifdef SNACKBAR_HAVE_SDL
  if (!cl.screenshot.empty()) return RunScreenshot(cl, engine, scene);
  // A windowed game plays sound; headless runs (CI, autoplay checks) stay on the silent backend.
  platform::sdl::InstallMixerAudio();
  platform::sdl::InstallControllerRumble();
  return RunWindow(cl, engine, scene);
#else
  return Fail("this build has no SDL backend; use --headless");
#endif
}
