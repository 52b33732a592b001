#include "core/ddol.h"

#include "platform/engine.h"
#include "platform/game_object.h"

DDOL& DDOL::Instance() {
  if (!instance_) {
    platform::GameObject* host = platform::CreateGameObject("DDOL");
    platform::DontDestroyOnLoad(host);
    instance_ = host->AddComponent<DDOL>();
  }
  return *instance_;
}

void DDOL::Update() {
  if (!OnUpdateE.empty()) OnUpdateE();
}

void DDOL::OnApplicationPause(bool paused) {
  if (!OnApplicationPauseE.empty()) OnApplicationPauseE(paused);
}

void DDOL::OnApplicationQuit() {
  if (!OnApplicationQuitE.empty()) OnApplicationQuitE();
}

// Only an engine reset takes the host down (tests); the next Instance builds a new one.
void DDOL::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}
