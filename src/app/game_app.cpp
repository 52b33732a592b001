#include "app/game_app.h"

#include <cstdio>
#include <iostream>

#include "app/content_commands.h"
#include "app/save_commands.h"
#include "core/version.h"
#include "data/data_manager.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/storage.h"
#include "platform/time.h"
#ifdef SNACKBAR_HAVE_SDL
#include "platform/sdl/mixer_audio_backend.h"
#endif

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "snackbar: %s\n", message.c_str());
  return 1;
}

}  // namespace

int RunGame(const CommandLine& cl) {
  if (!cl.assetsDir.empty()) platform::Resources::SetRoot(cl.assetsDir);
  if (!cl.dataDir.empty()) platform::Storage::SetDataFolder(cl.dataDir);
  if (!cl.command.empty()) {
    if (cl.command[0] == "content") {
      return RunContentCommand({cl.command.begin() + 1, cl.command.end()}, std::cout, std::cerr);
    }
    if (cl.command[0] == "save") {
      return RunSaveCommand({cl.command.begin() + 1, cl.command.end()}, std::cout, std::cerr);
    }
    return Fail("unknown command '" + cl.command[0] + "' (see --help)");
  }
  platform::Log::Info(std::string("Snackbar Tycoon ") + GameVersion());
  if (cl.seed) platform::Random::Seed(*cl.seed);
  platform::Time::SetTimeScale(cl.speed);

  platform::Engine& engine = platform::Engine::Instance();
  engine.scenes().Register("Empty", [](platform::Scene&) {});
  engine.scenes().LoadScene("Empty");

#ifdef SNACKBAR_HAVE_SDL
  // A windowed game plays sound; headless runs (CI, autoplay checks) stay on the silent backend.
  if (!cl.headless) platform::sdl::InstallMixerAudio();
#endif
  if (!cl.headless) {
    return Fail("the window is not available in this build yet; use --headless");
  }
  // Start-up's set-up actions: the save store comes first, so every later part finds the data.
  DataManager::Preload();
  engine.RunHeadless(cl.seconds.value_or(60.0));
  engine.BroadcastQuit();
  platform::Log::Info("ran " + std::to_string(platform::Time::frameCount()) + " frames, " +
                      std::to_string(platform::Time::time()) + " s of game time");
  DataManager::ResetInstance();
  platform::Engine::Reset();
  return 0;
}
