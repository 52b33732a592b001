#pragma once
// The scene after the first: enters the play scene behind its transition.

#include <string>

#include "platform/component.h"

class InitSceneManager : public platform::Component {
 public:
  std::string animLoad;  // transition template; empty uses the loader's default

  void GoNextScene();
};
