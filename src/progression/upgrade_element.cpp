/*
 * Fills one row of the upgrade list from its catalogue entry and keeps its buy button in step with
 * the gold. SetupData binds the row and draws it through UpdateInfor, which ends in UpdateButton;
 * after that, GOLD_CHANGE refreshes the button alone. The purchase itself is left to the `buy`
 * callback given by the owner.
 */
#include "progression/upgrade_element.h"

#include "maps/upgrade_element_stats.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "production/short_gold_press.h"
#include "production/upgrade_machine_btn.h"
#include "progression/upgrade_catalogue.h"
#include "ui/localize_event.h"

platform::LocalizedString UpgradeElement::DescriptionOf(const UpgradeElementStats& stats) {
  const std::string& key = stats.Description();
  // Only the first slash splits: "Shop/a/b" gives table "Shop" and key "a/b", while "a" without a
  // slash is looked up in "UI".
  const size_t slash = key.find('/');
  if (slash == std::string::npos) return {"UI", key};
  return {key.substr(0, slash), key.substr(slash + 1)};
}

void UpgradeElement::OnRegisterEvent() {
  RegisterEvent(EventNameType::GOLD_CHANGE, &UpgradeElement::UpdateButton);
}

void UpgradeElement::SetupData(const UpgradeCatalogue* catalogue, int entryIndex,
                               std::function<void(UpgradeElement*)> buy) {
  // The pointer is kept, not a copy, so the catalogue has to outlive the row. Call this once per
  // row, as each call adds another click listener.
  catalogue_ = catalogue;
  index = entryIndex;
  upgradeElementStats = catalogue ? catalogue->Get(entryIndex) : nullptr;
  if (_upgradeBtn && buy) {
    _upgradeBtn->onButtonClick.AddListener([this, buy] { buy(this); });
  }
  UpdateInfor();
}

void UpgradeElement::ChangeStatus(bool isShow) {
  gameObject()->SetActive(isShow);
}

void UpgradeElement::UpdateInfor() {
  if (!upgradeElementStats) return;
  const UpgradeElementStats& stats = *upgradeElementStats;
  if (_icon && !stats.Icon().empty()) _icon->SetSprite(stats.Icon());
  if (_description) {
    _description->Add("description", DescriptionOf(stats));
    _description->Refresh();
  }
  if (_goldCost) {
    // A row that costs nothing shows no price beside its caption.
    const bool costsNothing = stats.GoldCost().Compare(Number()) <= 0;
    _goldCost->SetReferenceWithVariables("UI",
                                         costsNothing ? "upgrade_price_free" : "upgrade_price");
    _goldCost->Add("value", stats.GoldCost().DisplayNumber());
    // The caption and the price format are chosen separately: the caption goes by the entry's
    // place in the game, the format by its cost. A first entry costing 50 on level id 0 reads as
    // free yet still uses "upgrade_price".
    _goldCost->Add("text", catalogue_->IsFreeCaption(index) ? freeLocalized : costLocalized);
    _goldCost->Refresh();
  }
  // The badge follows the entry's runtime type, so an entry that is neither a cooldown nor a
  // reward upgrade shows none.
  if (_clockUp) _clockUp->SetActive(dynamic_cast<const UpgradeProductCooldown*>(&stats) != nullptr);
  if (_nameTag) _nameTag->SetActive(dynamic_cast<const UpgradeProductReward*>(&stats) != nullptr);
  UpdateButton();
}

void UpgradeElement::UpdateButton() {
  // Only gold greys a row's button: a bought row is hidden from the list.
  if (catalogue_) ShortGoldPress::SetPayable(_upgradeBtn, catalogue_->CanAfford(index), true);
}
