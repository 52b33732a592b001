/*
 * Writes the saved gem balance into the counter's text at START_GAME and on each GOLD_CHANGE;
 * without a text object the refresh does nothing.
 */
#include "maps/open_world_main_ui.h"

#include <charconv>
#include <string>

#include "data/data_manager.h"
#include "platform/text.h"

void OpenWorldMainUI::OnRegisterEvent() {
  RegisterEvent(EventNameType::START_GAME, &OpenWorldMainUI::Refresh);
  RegisterEvent(EventNameType::GOLD_CHANGE, &OpenWorldMainUI::Refresh);
}

void OpenWorldMainUI::Refresh() {
  if (!diamondTxt) return;
  // The shortest text that reads back as the same float.
  char buffer[32];
  const float diamond = DataManager::Instance().LocalData().Diamond();
  // to_chars writes no terminating zero, so the returned end bounds the text.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, diamond).ptr;
  diamondTxt->text.assign(buffer, end);
}
