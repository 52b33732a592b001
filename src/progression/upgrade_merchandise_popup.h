#pragma once
// The Perks window: one row per game-wide merchandise line, in list order. A purchase spends
// gems and refreshes the bought row and the next one, whose button may now show.

#include <string>
#include <vector>

#include "ui/popup_smooth_show.h"

class GridControlSize;
class UpgradeMerchandiseElement;

class UpgradeMerchandisePopup : public PopupSmoothShow {
 public:
  GridControlSize* _grid = nullptr;
  std::string _upgradeMerchandiseFrefab;                               // template of one row
  std::vector<UpgradeMerchandiseElement*> upgradeMerchandiseElements;  // by type

  void Show() override;
  void OnRegisterEvent() override;
  // A row's buy button.
  void OnRowClick(UpgradeMerchandiseElement* row);

 private:
  void BuildList();
  void RefreshRows();
};
