/*
 * Keeps one claim record per ad button together with the day the counts belong to. UpdateData
 * compares that day with today and clears the counts when they differ.
 */
#include "data/shop_data.h"

#include "values/time_utils.h"

ShopData::ShopData() : currentDayData(TimeUtils::GetCurrentDayOfYear()) {
  InitButtonType();
}

void ShopData::InitButtonType() {
  // Starts at 1 to pass over NONE. The lookup makes repeated calls harmless, as a type already
  // listed is not added twice.
  for (int t = 1; t < kButtonTypeCount; ++t) {
    if (!GetButtonShopData(static_cast<ButtonType>(t))) {
      buttonShopDatas.push_back({static_cast<ButtonType>(t), 0, false});
    }
  }
}

ButtonShopData* ShopData::GetButtonShopData(ButtonType buttonType) {
  for (ButtonShopData& b : buttonShopDatas) {
    // The pointer leads into the vector, so it must not be kept across an append.
    if (b.buttonType == buttonType) return &b;
  }
  return nullptr;
}

void ShopData::UpdateData() {
  int today = TimeUtils::GetCurrentDayOfYear();
  // Tests for a different day, not a later one, so going from 365 to 1 at New Year also resets.
  if (today == currentDayData) return;
  currentDayData = today;
  if (ButtonShopData* b = GetButtonShopData(ButtonType::ADS_GET_GEM)) {
    b->claimCount = 0;
    // Only this button gets its first-claim flag back; the other two just restart their counts.
    b->isClaimFirstTime = false;
  }
  if (ButtonShopData* b = GetButtonShopData(ButtonType::ADS_X5_REVENUE)) b->claimCount = 0;
  if (ButtonShopData* b = GetButtonShopData(ButtonType::ADS_SPEED)) b->claimCount = 0;
}

void to_json(SaveJsonValue& j, const ButtonShopData& v) {
  j = {{"buttonType", static_cast<int>(v.buttonType)},
       {"claimCount", v.claimCount},
       {"isClaimFirstTime", v.isClaimFirstTime}};
}

void from_json(const SaveJsonValue& j, ButtonShopData& v) {
  SaveJson::Read(j, "buttonType", v.buttonType);
  SaveJson::Read(j, "claimCount", v.claimCount);
  SaveJson::Read(j, "isClaimFirstTime", v.isClaimFirstTime);
}

void to_json(SaveJsonValue& j, const ShopData& v) {
  j = {{"currentDayData", v.currentDayData}, {"buttonShopDatas", v.buttonShopDatas}};
}

void from_json(const SaveJsonValue& j, ShopData& v) {
  SaveJson::Read(j, "currentDayData", v.currentDayData);
  SaveJson::Read(j, "buttonShopDatas", v.buttonShopDatas);
}
