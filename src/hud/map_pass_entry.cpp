/*
 * Recomputes the button's visibility and its dot from the current map index and the saved data
 * each time a game starts or a map load is reported.
 */
#include "hud/map_pass_entry.h"

#include "data/data_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "progression/current_map.h"
#include "progression/map_pass.h"
#include "ui/button_animation_base.h"

void MapPassEntry::OnRegisterEvent() {
  RegisterEvent(EventNameType::START_GAME, &MapPassEntry::Refresh);
  RegisterEvent(EventNameType::MAP_LOAD_UPDATE, &MapPassEntry::Refresh);
}

void MapPassEntry::Refresh() {
  const bool shown = current_map::Index() >= 1;
  if (button) button->gameObject()->SetActive(shown);
  if (!dot || !shown) return;
  // Stays 0 when the reward lookup throws a content error, so the dot is hidden rather than left
  // in its old state.
  int waiting = 0;
  try {
    waiting = map_pass::NotReceivedEverywhere(DataManager::Instance().LocalData());
  } catch (const platform::ContentError& e) {
    platform::Log::Warning(e.what());
  }
  dot->SetActive(waiting > 0);
}
