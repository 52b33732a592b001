#pragma once
// The world view's gem counter: the balance as its plain decimal text ("120", "12.5"), kept up
// to date from the start of the game on.

#include "core/game_event_base.h"

namespace platform {
class Text;
}

class OpenWorldMainUI : public GameEventBase {
 public:
  platform::Text* diamondTxt = nullptr;

  void OnRegisterEvent() override;
  void Refresh();
};
