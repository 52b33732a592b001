/*
 * Runs the map upgrade list on top of its own UpgradeCatalogue. BuildList binds the catalogue at
 * INIT_DONE, which has to come before START_GAME, when Replay walks it. A click buys through the
 * catalogue, hides the row and sends gems to the piggy bank, whose balance changes when they land
 * rather than at the click.
 */
#include "progression/upgrade_popup.h"

#include "data/data_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/templates.h"
#include "production/upgrade_machine_btn.h"
#include "progression/current_map.h"
#include "progression/upgrade_element.h"
#include "ui/grid_control_size.h"

void UpgradePopup::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT_DONE, &UpgradePopup::BuildList);
  RegisterEvent(EventNameType::START_GAME, &UpgradePopup::Replay);
  RegisterEvent(EventNameType::GAME_START_SHOW_POPUP_DONE, &UpgradePopup::CheckUnlockTutorial);
}

void UpgradePopup::BuildList() {
  // Rows are handed the address of this member, so it is bound before they are set up and has to
  // outlive them.
  catalogue = UpgradeCatalogue(current_map::Stats());
  platform::GameObject* list = _grid ? _grid->gameObject() : gameObject();
  for (int i = 0; i < catalogue.Count(); ++i) {
    platform::GameObject* object = platform::Instantiate(_upgradeFrefab, list);
    auto* row = object ? object->GetComponent<UpgradeElement>() : nullptr;
    if (!row) {
      platform::Log::Error("Upgrade list: the row template '" + _upgradeFrefab +
                           "' has no UpgradeElement");
      return;
    }
    row->SetupData(&catalogue, i, [this](UpgradeElement* clicked) { OnRowClick(clicked); });
    // Bought entries get a row too, only hidden. This keeps rows[i] equal to catalogue entry i,
    // which HideRow relies on.
    row->ChangeStatus(!catalogue.IsBought(i));
    rows.push_back(row);
  }
  RefreshList();
}

void UpgradePopup::Show() {
  PopupSmoothShow::Show();
  RefreshList();
  UpdatePiggyBank(PiggyBankPanel::BAR_SECONDS);
}

void UpgradePopup::RefreshList() {
  if (_grid) _grid->ResetAllItems();
  if (_upgradeFull) _upgradeFull->SetActive(catalogue.IsFull());
}

void UpgradePopup::UpdatePiggyBank(float barSeconds) {
  const bool shown = catalogue.FillsPiggyBank();
  if (piggyBankParent) piggyBankParent->SetActive(shown);
  if (shown) piggyBank.Refresh(DataManager::Instance().LocalData().PiggyBankData(), barSeconds);
}

void UpgradePopup::OnRowClick(UpgradeElement* row) {
  if (row && catalogue.BuyWithGold(row->index)) {
    row->ChangeStatus(false);
    FillPiggyBank(row);
    if (_grid) _grid->ResetAllItems();
  }
  // Reached after a failed purchase as well; the marker and the tutorial are then checked against
  // an unchanged catalogue.
  if (_upgradeFull) _upgradeFull->SetActive(catalogue.IsFull());
  CheckUnlockTutorial();
}

void UpgradePopup::HideRow(int index) {
  if (index >= 0 && static_cast<size_t>(index) < rows.size()) rows[index]->ChangeStatus(false);
  RefreshList();
}

void UpgradePopup::CheckUnlockTutorial() {
  const int bought = catalogue.BoughtCount();
  // The checks are independent and repeat: 12 bought raises the first channel, 18 raises both, and
  // later calls raise them again.
  if (bought >= TUTORIAL_FIRST_COUNT && buy10UpgradeEventChannel) {
    buy10UpgradeEventChannel->RaiseEvent();
  }
  if (bought >= TUTORIAL_SECOND_COUNT && buy18UpgradeEventChannel) {
    buy18UpgradeEventChannel->RaiseEvent();
  }
}

void UpgradePopup::FillPiggyBank(UpgradeElement* row) {
  if (!catalogue.FillsPiggyBank()) return;
  // May run long after the click, so it looks up the bank afresh and captures no row. Reading the
  // old reward here lets two overlapping flies count on from each other, such as 20 to 30, then 30
  // to 40.
  auto land = [this] {
    PiggyBankData& bank = DataManager::Instance().LocalData().PiggyBankData();
    const int before = bank.DiamondReward();
    // A refused reward leaves the bar, the addition effect and the sound alone.
    if (!bank.AddReward(PIGGY_REWARD)) return;
    UpdatePiggyBank(PiggyBankPanel::BAR_SECONDS);
    piggyBank.PlayAddition(bank, before);
    if (getDiamondAudio) getDiamondAudio->RaiseEvent();
  };
  if (flyDiamondMagnet) {
    platform::GameObject* from = row->_upgradeBtn ? row->_upgradeBtn->gameObject() : nullptr;
    flyDiamondMagnet(MagnetType::DIAMOND, std::to_string(PIGGY_REWARD), from, land);
  } else {
    land();
  }
}
