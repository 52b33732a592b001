#include "core/event_system_manager.h"

#include "platform/game_object.h"

void EventSystemManager::OnRegisterEvent() {
  RegisterEvent(EventNameType::TUTORIAL_ACTIVATE, &EventSystemManager::OnTutorialActivate);
  RegisterEvent(EventNameType::TUTORIAL_COMPLETE, &EventSystemManager::OnTutorialComplete);
}

void EventSystemManager::OnTutorialComplete(int /*i*/) {
  isTutorialActivate = false;
}

void EventSystemManager::HandlePointerDown(bool overUi) {
  if (isTutorialActivate) return;
  if (auto* click = GetEvent<BoolEventChannel>(EventNameType::EVENT_SYSTEM_CLICK)) {
    click->RaiseEvent(overUi);
  }
}

bool EventSystemManager::IsPointerOverUIElement(
    const std::vector<platform::GameObject*>& eventSystemRaysastResults) {
  const int uiLayer = platform::Layers::NameToLayer("UI");
  for (platform::GameObject* hit : eventSystemRaysastResults) {
    if (hit && hit->layer() == uiLayer) return true;
  }
  return false;
}
