#pragma once
// Turns each tap into EVENT_SYSTEM_CLICK, telling whether it hit the interface (popups close on
// a tap outside them). No tap is reported while a tutorial step is on screen: the step decides
// what a tap does.

#include <vector>

#include "core/game_event_base.h"
#include "platform/pointer_events.h"

class EventSystemManager : public GameEventBase {
 public:
  bool isTutorialActivate = false;  // true from TUTORIAL_ACTIVATE to the next TUTORIAL_COMPLETE

  void OnRegisterEvent() override;
  void OnTutorialActivate() { isTutorialActivate = true; }
  void OnTutorialComplete(int i);

  // Each frame: a tap (the primary pointer went down in this frame) raises EVENT_SYSTEM_CLICK
  // with whether it hit the interface.
  void Update() override;
  // Raises EVENT_SYSTEM_CLICK for one tap, unless a tutorial step is on screen.
  void HandlePointerDown(bool overUi);

  // Every hit of the event system's ray casts at the pointer, front-most first.
  static std::vector<platform::RaycastResult> GetEventSystemRaycastResults();
  // Whether the pointer is over the interface now.
  static bool IsPointerOverUIElement();
  // True at the first hit, in ray-cast order, whose object is on the "UI" layer.
  static bool IsPointerOverUIElement(
      const std::vector<platform::RaycastResult>& eventSystemRaysastResults);
  static bool IsPointerOverUIElement(
      const std::vector<platform::GameObject*>& eventSystemRaysastResults);
};
