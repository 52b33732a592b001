#pragma once
// The gem pop: the gem appears from nothing, grows past its size, sparkles and settles a little
// larger than it rests. The gem screens start the sound channels when this starts (a gem may be
// shown before the play scene has hooked them up).

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/tween.h"

namespace platform {
class ParticleSystem;
}

class DiamondAnimation : public platform::Component {
 public:
  platform::ParticleSystem* ParticleSystem = nullptr;  // may be empty
  platform::Transform* startTrans = nullptr;
  platform::GameObject* mag = nullptr;

  // Scale 0, to 1.4 in 0.2 s, the particles, then to 1.2 in 0.1 s.
  platform::Sequence PlayAnimation();

  void Start() override;
  void OnDestroy() override;
};
