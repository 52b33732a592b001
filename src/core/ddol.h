#pragma once
// The persistent host: one object named "DDOL" that survives every scene load and forwards the
// application's pause, quit and per-frame notifications to whoever subscribed. The save store
// runs its autosave on it and saves on pause and quit; the scene loader and the audio player
// live under it.

#include "core/listener_list.h"
#include "platform/component.h"

class DDOL : public platform::Component {
 public:
  // Creates the host on first use.
  static DDOL& Instance();
  static bool HasInstance() { return instance_ != nullptr; }
  static void Preload() { Instance(); }

  ListenerChain<bool> OnApplicationPauseE;  // true when the application is being paused
  ListenerChain<> OnApplicationQuitE;
  ListenerChain<> OnUpdateE;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static inline DDOL* instance_ = nullptr;
};
