#pragma once
// The unbox box shown where something new can be opened (a machine, a staff member, a table
// group): pops in, idles until tapped, then bursts and hides.

#include <functional>

#include "common/animation_spine_controller.h"
#include "core/game_event_base.h"

namespace platform {
class ParticleSystem;
}

// The name of each value is the name of the box animation it plays.
enum class BoxAnimationName : int { Born = 0, Idle = 1, Death = 2 };
const char* BoxAnimationNameName(BoxAnimationName name);

class Box : public GameEventBase {
 public:
  enum class Skin : int { Hopto = 0, Hopnho = 1 };  // the box variant; only the look differs

  KVR::Animation::AnimationSpineController* animationSpine = nullptr;
  Skin skin = Skin::Hopto;
  // Played as the box pops in and as it opens; none draws nothing.
  platform::ParticleSystem* appearEffect = nullptr;
  platform::ParticleSystem* openEffect = nullptr;

  void OnRegisterEvent() override;
  // Shows the box: Born once, then Idle looped.
  void PlayIdle();
  // Death once; then OnComplete (if any) and the box hides.
  void PlayOpen(std::function<void()> OnComplete);
  void PlayAnimation(BoxAnimationName name, bool isLoop, std::function<void()> onComplete);

 private:
  void Init();
};
