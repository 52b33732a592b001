/*
 * Raises the gold-change channel found through the game manager, or does nothing without one.
 */
#include "data/data_events.h"

#include "core/game_manager.h"

void DataEvents::RaiseGoldChange() {
  if (auto* channel =
          GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE)) {
    channel->RaiseEvent();
  }
}
