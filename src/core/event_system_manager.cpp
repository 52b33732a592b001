/*
 * Reports taps as a channel event together with whether they hit the interface. Update does the
 * ray cast for a new press and passes the answer to HandlePointerDown, which drops it while a
 * tutorial step is active. The IsPointerOverUIElement overloads form a chain: from the current
 * pointer to hits, from hits to objects, from objects to the layer test.
 */
#include "core/event_system_manager.h"

#include "platform/event_system.h"
#include "platform/game_object.h"
#include "platform/input.h"

void EventSystemManager::OnRegisterEvent() {
  RegisterEvent(EventNameType::TUTORIAL_ACTIVATE, &EventSystemManager::OnTutorialActivate);
  RegisterEvent(EventNameType::TUTORIAL_COMPLETE, &EventSystemManager::OnTutorialComplete);
}

void EventSystemManager::OnTutorialComplete(int /*i*/) {
  // The stage number is ignored: whichever stage completes, taps are reported again.
  isTutorialActivate = false;
}

void EventSystemManager::Update() {
  if (platform::Input::GetMouseButtonDown(0)) HandlePointerDown(IsPointerOverUIElement());
}

std::vector<platform::RaycastResult> EventSystemManager::GetEventSystemRaycastResults() {
  std::vector<platform::RaycastResult> hits;
  platform::EventSystem::current().RaycastAll(platform::Input::mousePosition(), hits);
  return hits;
}

bool EventSystemManager::IsPointerOverUIElement() {
  return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

bool EventSystemManager::IsPointerOverUIElement(
    const std::vector<platform::RaycastResult>& eventSystemRaysastResults) {
  std::vector<platform::GameObject*> objects;
  for (const auto& hit : eventSystemRaysastResults) objects.push_back(hit.gameObject);
  return IsPointerOverUIElement(objects);
}

void EventSystemManager::HandlePointerDown(bool overUi) {
  if (isTutorialActivate) return;
  // If GetEvent returns null, the tap goes unreported.
  if (auto* click = GetEvent<BoolEventChannel>(EventNameType::EVENT_SYSTEM_CLICK)) {
    click->RaiseEvent(overUi);
  }
}

bool EventSystemManager::IsPointerOverUIElement(
    const std::vector<platform::GameObject*>& eventSystemRaysastResults) {
  const int uiLayer = platform::Layers::NameToLayer("UI");
  for (platform::GameObject* hit : eventSystemRaysastResults) {
    // Null objects are passed over and one hit on the UI layer is enough; an empty list gives
    // false.
    if (hit && hit->layer() == uiLayer) return true;
  }
  return false;
}
