#pragma once
// One entry of the start-of-game popup queue: popups that want to greet the player when a map
// has loaded register here and are shown one at a time, each when the previous one has closed.

#include <functional>

class PopupAnimationBase;

struct PopupShowJoinGame {
  virtual ~PopupShowJoinGame() = default;

  int indexRegister = 0;  // sort key; lower is shown first
  PopupAnimationBase* popupShow = nullptr;
  std::function<void()> onCallShow;  // shows the popup and prepares its content; may be empty
};

// An entry whose registrant has already decided: shown when isShow, whatever the popup's own
// eligibility says.
struct PopupShowJoinGameCheck : PopupShowJoinGame {
  bool isShow = false;
};
