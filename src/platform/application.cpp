#include "platform/application.h"

#include <signal.h>

#include "platform/engine.h"

namespace platform {

namespace {

// Async-signal-safe: sets two flags, and the main loop does the rest. A second signal of the
// same kind ends the process at once, should the quit itself hang.
void OnStopSignal(int signal) {
  Application::RequestQuitFromSignal(signal);
  ::signal(signal, SIG_DFL);
}

}  // namespace

void Application::HandleStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void Application::Pause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  Engine::Instance().BroadcastPause(paused);
}

void Application::Reset() {
  targetFrameRate_ = 60;
  runInBackground_ = false;
  multiTouch_ = true;
  paused_ = false;
  quitRequested_ = 0;
  stopSignal_ = 0;
  reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace platform
