/*
 * Builds one row per map group, once, and refreshes the rows on each Show and after a claim in the
 * pass window.
 */
#include "progression/arena_pass_ui.h"

#include "maps/map_manager.h"
#include "progression/arena_pass_element.h"
#include "progression/map_pass_ui.h"

void ArenaPassUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &ArenaPassUI::BuildRows);
}

void ArenaPassUI::BuildRows() {
  // INIT and Show both come here, and existing rows are kept. If the factory or container was not
  // set at INIT, Show tries again.
  if (!arenaPassElements.empty() || !arenaPassElementPref || !contentArenaPassElement) return;
  for (const MapGroupStats& group : MapManager::Instance().mapGroupStats) {
    ArenaPassElement* row = arenaPassElementPref(contentArenaPassElement);
    row->openPass = [this](const MapGroupStats& g) { OpenGroup(g); };
    row->Setup(group);
    arenaPassElements.push_back(row);
  }
  if (mapPassUI) mapPassUI->onClaimed = [this] { RefreshRows(); };
}

void ArenaPassUI::Show() {
  BuildRows();
  RefreshRows();
  PopupSmoothShow::Show();
}

void ArenaPassUI::RefreshRows() {
  for (ArenaPassElement* row : arenaPassElements) row->Refresh();
}

void ArenaPassUI::OpenGroup(const MapGroupStats& group) {
  if (mapPassUI) mapPassUI->ShowPass(group);
}
