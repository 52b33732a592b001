#pragma once
// The reward fly-ins of a screen, one configured burst per reward kind, with a completion the
// reward screens use to credit or close. When the last icon of a burst lands, the target pulses,
// the kind's particles play and its sound is raised, then the callback runs.

#include <functional>
#include <string>
#include <vector>

#include "core/audio_play_event_channel.h"
#include "core/game_event_base.h"
#include "ui/magnet_coin_control.h"
#include "ui/magnet_type.h"

namespace platform {
class ParticleSystem;
}

struct MagnetObject {
  MagnetType magnetType = MagnetType::COIN;
  MagnetCoinControl* control = nullptr;
  platform::ParticleSystem* particleEndMagnet = nullptr;  // may be empty
  AudioPlayEventChannel* audioEnd = nullptr;              // may be empty
};

class AllMagnetControl : public GameEventBase {
 public:
  using OnCompleteCallBack = std::function<void()>;

  // The control of the current screen; null until one registers.
  static AllMagnetControl* Instance() { return instance_; }

  // Indexed by MagnetType value (entries 2 and 3 unused).
  std::vector<MagnetObject> magnetObjects;
  OnCompleteCallBack OnCompleteHandler;

  // Animated burst (icons show `info` and pulse) from the kind's control.
  void StartMagnetControl(MagnetType magnetType, const std::string& info,
                          OnCompleteCallBack onCompleteCallBack);
  // The same from `startPoint` (the control when null).
  void StartMagnetControl(MagnetType magnetType, const std::string& info,
                          platform::Transform* startPoint, OnCompleteCallBack onCompleteCallBack);
  // Plain icons, no text, from `startPoint` (the control when null).
  void StartMagnetControlNoAnimtion(MagnetType magnetType, const std::string& info,
                                    platform::Transform* startPoint,
                                    OnCompleteCallBack onCompleteCallBack);

  void OnRegisterEvent() override;

 protected:
  void OnDestroyed() override;

 private:
  // The kind's entry with a control and a canvas, or null (logged).
  MagnetObject* Prepare(MagnetType magnetType);
  void OnArrived(MagnetObject& kind, const OnCompleteCallBack& callback);

  static inline AllMagnetControl* instance_ = nullptr;
};
