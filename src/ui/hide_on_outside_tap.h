#pragma once
// Hides its object when the player taps off the interface, as popups do: for small panels
// that are shown and hidden by switching their object (a product line's pop-ups on the map).

#include "core/game_event_base.h"

class HideOnOutsideTap : public GameEventBase {
 public:
  void OnRegisterEvent() override {
    RegisterEvent(EventNameType::EVENT_SYSTEM_CLICK, &HideOnOutsideTap::OnClick);
  }
  void OnClick(bool overInterface) {
    if (!overInterface && gameObject()->activeSelf()) gameObject()->SetActive(false);
  }
};
