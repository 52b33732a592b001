#pragma once
// One shop offer as the designer sets it: what it pays and how often a day.

#include <string>

#include "data/shop_data.h"
#include "platform/localization.h"

struct ShopButtonInfoStatsBase {
  ButtonType type = ButtonType::NONE;
  platform::LocalizedString tile;  // the offer's title
  int value = 0;                   // gems, or booster minutes
  std::string amountValue;         // the amount as shown ("<sprite=1>20", "x5")
  int maxValue = 0;                // ad claims per local day

  ButtonType Type() const { return type; }
  const platform::LocalizedString& Tile() const { return tile; }
  int Value() const { return value; }
  const std::string& AmountValue() const { return amountValue; }
  int MaxValue() const { return maxValue; }
};

struct ShopButtonDailyGiftStats : ShopButtonInfoStatsBase {
  // The first claim of the day needs no ad (and does not count toward maxValue).
  bool isFreeFirstTime = false;

  bool IsFreeFirstTime() const { return isFreeFirstTime; }
};
