#pragma once
// "Leave the game?": the window the back key opens when nothing else is open. Yes ends the
// game (the main loop saves on the way out), No and the cross close the window.

#include "ui/popup_smooth_show.h"

namespace platform {
class GameObject;
}

class QuitConfirmUI : public PopupSmoothShow {
 public:
  ButtonAnimationBase* yesButton = nullptr;
  ButtonAnimationBase* noButton = nullptr;
};

// Builds the window on its own screen canvas above the game's windows, hidden.
QuitConfirmUI* AttachQuitConfirm();
