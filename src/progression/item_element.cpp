/*
 * Shows one booster offer and carries out its purchase. Refresh sets the price and title and also
 * works out goldReward, so it has to run before a tap on the gold pile can pay the right amount. A
 * tap hands a grant callback to efficient_operation::TakeItem, which applies the purchase rules;
 * the row is then refreshed.
 */
#include "progression/item_element.h"

#include "data/data_manager.h"
#include "data/level_data.h"
#include "maps/map_stats.h"
#include "platform/game_object.h"
#include "progression/current_map.h"
#include "progression/global_buff_intro_ui.h"
#include "ui/all_magnet_control.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "values/time_utils.h"

namespace {

LevelData* CurrentLevelData() {
  // Null when there is no current map; the payment below then adds nothing.
  MapStats* map = current_map::Stats();
  return map ? map->levelData : nullptr;
}

}  // namespace

void ItemElement::SetupButton() {
  if (bound_ || !buyBtn) return;
  bound_ = true;
  buyBtn->OnButtonClick().AddListener([this] { TakeItem(); });
}

void ItemElement::SetupBuyCost() {
  if (!buyCost) return;
  const bool free = efficient_operation::IsFree(itemStats, DataManager::Instance().LocalData());
  // The caption variants name the price too, so they get it as well as the outer string.
  platform::LocalizedString variant = free ? freeLocalize : costLocalize;
  variant.Add("value", itemStats.buyCost);
  buyCost->Add("value", itemStats.buyCost);
  buyCost->Add("text", variant);
  buyCost->Refresh();
}

void ItemElement::SetupTitleLocalized() {
  goldReward = efficient_operation::GoldPile(itemStats);
  const bool gold = itemStats.type == BuyType::GOLD_REVENUE;
  if (titleLocalizeEvent) {
    // The item's value is in minutes and the formatter takes milliseconds: 30 becomes 1800000.
    titleLocalizeEvent->Add("value",
                            TimeUtils::ConvertMilliseacondsToMinute(itemStats.value * 60000.0));
    if (gold) titleLocalizeEvent->Add("value_get", goldReward.DisplayNumber());
    titleLocalizeEvent->Refresh();
  }
  platform::Transform& row = gameObject()->transform();
  if (gold && row.childCount() > 0) {
    // The overlay is on while the pile is zero or less and off as soon as it is above zero. It is
    // found by position, so it must stay the last child of the row.
    row.GetChild(row.childCount() - 1)
        ->gameObject()
        ->SetActive(!(goldReward.Compare(Number()) > 0));
  }
}

void ItemElement::TakeItem() {
  LocalDataCustom& local = DataManager::Instance().LocalData();
  auto grant = [this] {
    // Timed boosters end here; what remains is paid as gold.
    if (auto booster = efficient_operation::BoosterOf(itemStats.type)) {
      GlobalBuffIntroUI::Grant(booster->buff, booster->rate, itemStats.value);
      return;
    }
    // Copied so that the payment keeps the amount shown at the tap, even if a refresh changes
    // goldReward before the coins arrive.
    Number amount = goldReward;
    auto pay = [amount]() mutable {
      if (LevelData* level = CurrentLevelData()) level->AddGold(amount);
    };
    // With a coin animation in the scene the payment is handed to it as a callback; otherwise the
    // gold is added at once.
    if (AllMagnetControl* fly = AllMagnetControl::Instance()) {
      fly->StartMagnetControl(MagnetType::COIN, amount.DisplayNumber(),
                              &buyBtn->gameObject()->transform(), pay);
    } else {
      pay();
    }
  };
  efficient_operation::TakeItem(itemStats, local, grant);
  // Taking an item can change whether the next one is free, so caption and title are worked out
  // again.
  Refresh();
}
