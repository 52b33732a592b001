#pragma once
// The first scene's start-up: 60 frames per second, the persistent host, the scene's set-up
// actions (the Preload calls that create the save store, the scene loader and the services),
// the analytics service's dependency check, and then the next scene.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

enum class DependencyStatus { Available, UnavailableOther };

class FirstSceneInit : public platform::Component {
 public:
  // Reports the analytics service's dependency status, possibly frames later. The default
  // answers Available on the next frame: the local analytics stand-in has no dependencies.
  using DependencyCheck = std::function<void(std::function<void(DependencyStatus)>)>;

  std::string nextScene;  // may be empty: the first scene then stays
  std::vector<std::function<void()>> onSetup;
  bool isDone = false;
  DependencyCheck checkDependencies;
  // Run once the check has reported, before the next scene loads (the analytics manager).
  std::vector<std::function<void()>> onReady;

  const std::vector<std::function<void()>>& OnSetup() const { return onSetup; }

  void Start() override;

 private:
  platform::Routine WaitReady();
};
