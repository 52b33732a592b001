#pragma once
// The scene after the first: enters the play scene behind its transition.

#include <string>

#include "platform/component.h"

class InitSceneManager : public platform::Component {
 public:
  std::string animLoad;   // transition template; empty uses the loader's default
  bool goOnStart = true;  // the scene's wiring: move on as soon as the scene runs

  void Start() override {
    if (goOnStart) GoNextScene();
  }
  void GoNextScene();
};
