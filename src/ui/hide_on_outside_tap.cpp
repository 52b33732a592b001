/*
 * Ties a panel's open state to its object's active flag. Enabling it switches off the other active
 * panels and puts it on the popup stack with an is-open test and a close action; disabling or
 * destroying it takes it off. Taps arrive through EVENT_SYSTEM_CLICK and are judged by the objects
 * under them.
 */
#include "ui/hide_on_outside_tap.h"

#include "core/event_system_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "ui/popup_stack.h"

void HideOnOutsideTap::OnRegisterEvent() {
  RegisterEvent(EventNameType::EVENT_SYSTEM_CLICK, &HideOnOutsideTap::OnClick);
}

void HideOnOutsideTap::OnEnable() {
  for (HideOnOutsideTap* other :
       platform::Engine::Instance().activeScene().FindObjectsOfType<HideOnOutsideTap>()) {
    if (other != this && other->gameObject()->activeSelf()) other->gameObject()->SetActive(false);
  }
  PopupStack::Opened(
      this, [this] { return gameObject()->activeInHierarchy(); },
      [this] { gameObject()->SetActive(false); });
}

void HideOnOutsideTap::OnDisable() {
  PopupStack::Closed(this);
}

void HideOnOutsideTap::OnDestroyed() {
  PopupStack::Closed(this);
}

bool HideOnOutsideTap::Hit(const std::vector<platform::GameObject*>& hits) const {
  for (const platform::GameObject* hit : hits) {
    for (const platform::GameObject* o = hit; o; o = o->parent()) {
      // The opener counts as inside, since closing the panel here could make the opener's own
      // toggle open it again.
      if (o == gameObject() || (opener && o == opener)) return true;
    }
  }
  return false;
}

void HideOnOutsideTap::OnClick(bool /*overInterface*/) {
  if (!gameObject()->activeSelf()) return;
  std::vector<platform::GameObject*> hits;
  for (const auto& hit : EventSystemManager::GetEventSystemRaycastResults()) {
    hits.push_back(hit.gameObject);
  }
  if (!Hit(hits)) gameObject()->SetActive(false);
}
