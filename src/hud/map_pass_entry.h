#pragma once
// The HUD's map pass button: shown from the second map on (gems are not shown before), with a
// dot while any reached map still holds a reward.

#include "core/game_event_base.h"

namespace platform {
class GameObject;
}
class ButtonAnimationBase;

class MapPassEntry : public GameEventBase {
 public:
  ButtonAnimationBase* button = nullptr;
  platform::GameObject* dot = nullptr;

  void OnRegisterEvent() override;
  void Refresh();
};
