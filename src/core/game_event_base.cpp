/*
 * Reaches the shared registry singleton from the lifecycle hooks, so destroying one component also
 * drops listeners that other components registered there.
 */
#include "core/game_event_base.h"

void GameEventBase::Awake() {
  OnAwake();
  OnRegisterEvent();
  RegisterEvent(EventNameType::START_GAME, &GameEventBase::TurnOnStartGame);
}

void GameEventBase::OnDestroy() {
  OnRemoveAllEvent();
  OnDestroyed();
}

void GameEventBase::OnRemoveAllEvent() {
  GameManager& registry = GameManager::Instance();
  for (int i = 0; i < kEventNameTypeCount; ++i) {
    registry.RemoveAllEvent(static_cast<EventNameType>(i));
  }
}
