#pragma once
// Restarts the particle system on its object each time the object is switched on: a machine
// switches its cooking effect on for every dish and off when it is done, and a particle system
// only plays by itself the first time.

#include "platform/component.h"

class CookingEffect : public platform::Component {
 public:
  void OnEnable() override;
};
