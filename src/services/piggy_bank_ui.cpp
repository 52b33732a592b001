/*
 * Shows the popup, then fills its panel from the saved bank data.
 */
#include "services/piggy_bank_ui.h"

#include "data/data_manager.h"

void PiggyBankUI::Show() {
  PopupSmoothShow::Show();
  panel.Refresh(DataManager::Instance().LocalData().PiggyBankData());
}
