/*
 * Draws the local data's bank at once, without a bar animation.
 */
#include "services/piggy_bank_shop.h"

#include "data/data_manager.h"

void PiggyBankShop::Refresh() {
  panel.Refresh(DataManager::Instance().LocalData().PiggyBankData());
}
