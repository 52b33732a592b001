#pragma once
// Turns each tap into EVENT_SYSTEM_CLICK, telling whether it hit the interface (popups close on
// a tap outside them). No tap is reported while a tutorial step is on screen: the step decides
// what a tap does.

#include <vector>

#include "core/game_event_base.h"

namespace platform {
class GameObject;
}

class EventSystemManager : public GameEventBase {
 public:
  bool isTutorialActivate = false;  // true from TUTORIAL_ACTIVATE to the next TUTORIAL_COMPLETE

  void OnRegisterEvent() override;
  void OnTutorialActivate() { isTutorialActivate = true; }
  void OnTutorialComplete(int i);

  // The input layer calls this when the primary pointer went down in this frame, with whether
  // the pointer is over the interface.
  void HandlePointerDown(bool overUi);

  // True at the first hit, in ray-cast order, whose object is on the "UI" layer.
  static bool IsPointerOverUIElement(
      const std::vector<platform::GameObject*>& eventSystemRaysastResults);
};
