/*
 * Boots the application: sets the frame rate, creates the persistent host, runs the setup actions
 * and starts the dependency check. The check's report sets isDone, on which WaitReady waits before
 * it runs the ready actions and loads the next scene.
 */
#include "core/first_scene_init.h"

#include "core/ddol.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

const char* StatusName(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

}  // namespace

void FirstSceneInit::Start() {
  platform::Application::SetTargetFrameRate(60);
  DDOL::Preload();
  for (const auto& action : onSetup) {
    if (action) action();
  }
  // The engine layer sends no usage analytics or performance reports of its own, so there is
  // nothing to switch off here.
  auto report = [this](DependencyStatus status) {
    platform::Log::Info(std::string("Analytics dependencies: ") + StatusName(status));
    if (status != DependencyStatus::Available) {
      platform::Log::Error(std::string("Could not resolve the analytics dependencies: ") +
                           StatusName(status));
    }
    // Set after a failure too, so a failed check is logged but does not hold up the start.
    isDone = true;
  };
  if (checkDependencies) {
    checkDependencies(report);
  } else {
    // The report goes in as a parameter because the coroutine keeps its own copy of parameters;
    // captures would be gone with the temporary lambda once the routine resumes.
    StartRoutine([](std::function<void(DependencyStatus)> done) -> platform::Routine {
      co_await platform::NextFrame{};
      done(DependencyStatus::Available);
    }(report));
  }
  // The check may have reported already or may do so later; waiting on the flag covers both.
  StartRoutine(WaitReady());
}

platform::Routine FirstSceneInit::WaitReady() {
  co_await platform::WaitUntil([this] { return isDone; });
  for (const auto& action : onReady) {
    if (action) action();
  }
  if (!nextScene.empty()) platform::Engine::Instance().scenes().LoadScene(nextScene);
}
