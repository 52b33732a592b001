#pragma once
// The phone's back key (Escape, the window's back button): closes the popup opened last, and
// with none open asks before quitting.

#include "platform/component.h"

class QuitConfirmUI;

class BackKey : public platform::Component {
 public:
  QuitConfirmUI* quitConfirm = nullptr;  // none: the key only closes popups

  void Update() override;
};
