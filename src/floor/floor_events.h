#pragma once
// Raises a game-wide event that carries nothing. An event the registry leaves without a
// channel is simply not raised.

#include "core/game_manager.h"

inline void RaiseFloorEvent(EventNameType type) {
  if (auto* channel = GameManager::Instance().GetEvent<VoidEventChannel>(type)) {
    channel->RaiseEvent();
  }
}
