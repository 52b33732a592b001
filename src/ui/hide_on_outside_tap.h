#pragma once
// A small panel shown and hidden by switching its object (a product line's pop-ups on the
// map). Only one is open at a time: opening one closes the others. A tap anywhere but on the
// panel closes it, interface or not, except a tap on its opener, which toggles it itself. While
// open it is on the popup stack, so the back key closes it.

#include <vector>

#include "core/game_event_base.h"

class HideOnOutsideTap : public GameEventBase {
 public:
  platform::GameObject* opener = nullptr;  // the button that toggles this panel

  void OnRegisterEvent() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick(bool overInterface);

 protected:
  void OnDestroyed() override;

 private:
  bool Hit(const std::vector<platform::GameObject*>& hits) const;
};
