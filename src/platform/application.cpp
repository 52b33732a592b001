#include "platform/application.h"

#include "platform/engine.h"

namespace platform {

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
  quitRequested_ = false;
  reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace platform
