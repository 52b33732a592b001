/*
 * Turns MapManager's merchandise list into rows and handles the purchases made on them. BuildList
 * is called both at INIT_DONE and by Show, and whichever call comes first fills the list. A row's
 * click comes back through its callback to OnRowClick, where merchandise_shop::Buy decides the
 * result; logging and refreshing follow only on BOUGHT.
 */
#include "progression/upgrade_merchandise_popup.h"

#include "data/data_manager.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/templates.h"
#include "progression/current_map.h"
#include "progression/merchandise_shop.h"
#include "progression/upgrade_merchandise_element.h"
#include "services/ga_log.h"
#include "ui/grid_control_size.h"

void UpgradeMerchandisePopup::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT_DONE, &UpgradeMerchandisePopup::BuildList);
}

void UpgradeMerchandisePopup::BuildList() {
  // Rows made earlier are kept, so a second call adds no duplicates. While there are no rows, a
  // later Show tries again.
  if (!upgradeMerchandiseElements.empty()) return;
  const std::vector<UpgradeMerchandiseStats>& lines = MapManager::Instance().upgradeMerchandises;
  // Without a grid the rows hang directly under the popup's own object.
  platform::GameObject* list = _grid ? _grid->gameObject() : gameObject();
  for (size_t i = 0; i < lines.size(); ++i) {
    platform::GameObject* object = platform::Instantiate(_upgradeMerchandiseFrefab, list);
    auto* row = object ? object->GetComponent<UpgradeMerchandiseElement>() : nullptr;
    if (!row) {
      platform::Log::Error("Perks list: the row template '" + _upgradeMerchandiseFrefab +
                           "' has no UpgradeMerchandiseElement");
      return;
    }
    row->SetupData(&lines[i], static_cast<int>(i),
                   [this](UpgradeMerchandiseElement* clicked) { OnRowClick(clicked); });
    upgradeMerchandiseElements.push_back(row);
  }
  if (_grid) _grid->ResetAllItems();
}

void UpgradeMerchandisePopup::Show() {
  BuildList();
  PopupSmoothShow::Show();
  RefreshRows();
  if (_grid) _grid->ResetAllItems();
}

void UpgradeMerchandisePopup::RefreshRows() {
  for (UpgradeMerchandiseElement* row : upgradeMerchandiseElements) row->UpdateInfor();
}

void UpgradeMerchandisePopup::OnRowClick(UpgradeMerchandiseElement* row) {
  if (!row) return;
  const merchandise_shop::Purchase result = merchandise_shop::Buy(
      MapManager::Instance(), DataManager::Instance().LocalData(), row->Type());
  if (result != merchandise_shop::Purchase::BOUGHT) return;
  // The log entry needs a map with level data; without one the purchase still stands. The level is
  // read after Buy.
  if (const MapStats* map = current_map::Stats(); map && map->levelData) {
    GALog::LogUpgradeBoosterGlobalLevel(
        *map->levelData, static_cast<int>(row->Type()),
        DataManager::Instance().LocalData().GetUpgradeMerchandiseData(row->Type()).level);
  }
  row->UpdateInfor();
  // Buying row 2 refreshes rows 2 and 3; the last row has no next one.
  const size_t next = static_cast<size_t>(row->index) + 1;
  if (next < upgradeMerchandiseElements.size()) upgradeMerchandiseElements[next]->UpdateInfor();
}
