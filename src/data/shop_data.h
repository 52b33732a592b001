#pragma once
// Per-day counters of the shop's ad buttons; the claim rules belong to the shop.

#include <vector>

#include "data/save_json.h"

enum class ButtonType : int { NONE = 0, ADS_GET_GEM = 1, ADS_SPEED = 2, ADS_X5_REVENUE = 3 };
inline constexpr int kButtonTypeCount = 4;  // NONE included

struct ButtonShopData {
  ButtonType buttonType = ButtonType::NONE;
  int claimCount = 0;             // claims today
  bool isClaimFirstTime = false;  // today's free claim used

  void AddClaimCount() { ++claimCount; }

  bool operator==(const ButtonShopData&) const = default;
};

struct ShopData {
  int currentDayData;  // local day of the year the counters belong to
  std::vector<ButtonShopData> buttonShopDatas;

  // Today's day, one record per button type.
  ShopData();
  // Appends a record for every type other than NONE that has none yet.
  void InitButtonType();
  // The first record of that type, or null.
  ButtonShopData* GetButtonShopData(ButtonType buttonType);
  // On a new local day: the counters start again.
  void UpdateData();

  bool operator==(const ShopData&) const = default;
};

void to_json(SaveJsonValue& j, const ButtonShopData& v);
void from_json(const SaveJsonValue& j, ButtonShopData& v);
void to_json(SaveJsonValue& j, const ShopData& v);
void from_json(const SaveJsonValue& j, ShopData& v);
