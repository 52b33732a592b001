#include "progression/shop_button.h"

#include <utility>

#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "platform/text.h"
#include "progression/global_buff_intro_ui.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/two_state_helpers.h"

namespace {

LocalDataCustom& Local() {
  return DataManager::Instance().LocalData();
}

// A claim is written at once: a quit right after an ad keeps what it paid for.
void SaveNow() {
  DataManager::MarkDataChange();
  DataManager::SaveIfLoaded();
}

AdsLocation LocationOf(ButtonType type) {
  switch (type) {
    case ButtonType::ADS_SPEED:
      return AdsLocation::get_booster_speed_shop;
    case ButtonType::ADS_X5_REVENUE:
      return AdsLocation::get_x5_revenue;
    default:
      return AdsLocation::get_gem_shop;
  }
}

BuffType BuffOf(ButtonType type) {
  return type == ButtonType::ADS_SPEED ? BuffType::STAFF_SPEED : BuffType::GOLD_BOOSTER_X5;
}

float RateOf(ButtonType type) {
  return type == ButtonType::ADS_SPEED ? ShopButton::SPEED_RATE : ShopButton::X5_RATE;
}

}  // namespace

ButtonShopData* ShopButton::Data() const {
  return Local().shopData.GetButtonShopData(statsConfig.type);
}

bool ShopButton::IsAvailable() const {
  const ButtonShopData* data = Data();
  return data && data->claimCount < statsConfig.maxValue;
}

bool ShopButton::IsFree() const {
  const ButtonShopData* data = Data();
  return data && statsConfig.isFreeFirstTime && !data->isClaimFirstTime;
}

void ShopButton::SetupInfo() {
  const ButtonShopData* data = Data();
  const bool available = IsAvailable();
  const bool free = IsFree();
  if (titleLocalizeEvent) {
    titleLocalizeEvent->Add("title", statsConfig.tile);
    titleLocalizeEvent->Refresh();
  }
  if (amountTxt) amountTxt->SetText(statsConfig.amountValue);
  if (noti) noti->SetStatsNoti(available);
  if (btnLocalizeEvent) {
    if (free) {
      btnLocalizeEvent->Add("text", freeLocalized);
    } else if (!available) {
      btnLocalizeEvent->Add("text", resetLocalized);
    } else {
      platform::LocalizedString left = valueLocalized;
      left.Add("value", statsConfig.maxValue - (data ? data->claimCount : 0));
      left.Add("max_value", statsConfig.maxValue);
      btnLocalizeEvent->Add("text", left);
    }
    btnLocalizeEvent->Refresh();
  }
  if (mainBtn) mainBtn->SetInteractable(available);
  for (ImageColorStats* colour : imageColorStats) {
    if (colour) colour->ChangeStats(available);
  }
  for (ShadowColorStats* shadow : shadowColorStats) {
    if (shadow) shadow->ChangeStats(available);
  }
}

void ShopButton::Claim() {
  ButtonShopData* data = Data();
  if (!data || !IsAvailable()) return;
  const ButtonType type = statsConfig.type;
  // The free claim comes on top of the day's ad claims: it does not count toward them.
  if (type == ButtonType::ADS_GET_GEM && IsFree()) {
    data->isClaimFirstTime = true;
    SaveNow();
    PayGems();
    SetupInfo();
    return;
  }
  std::weak_ptr<int> alive = alive_;
  const int value = statsConfig.value;
  RewardedAds::Current().ShowRewardAds(
      LocationOf(type), [this, alive, type, value](AdsResult result) {
        if (result != AdsResult::success) return;
        LocalDataCustom& local = Local();
        if (ButtonShopData* record = local.shopData.GetButtonShopData(type)) {
          record->AddClaimCount();
        }
        // The scene may have gone while the ad played: the reward then goes straight into the
        // save, with no fly and no intro.
        const bool shown = !alive.expired();
        if (type == ButtonType::ADS_GET_GEM) {
          shown ? PayGems() : local.AddDiamond(static_cast<float>(value));
        } else if (shown) {
          GlobalBuffIntroUI::Grant(BuffOf(type), RateOf(type), value);  // announced, then granted
        } else {
          local.buffGlobalData.Buff(BuffOf(type), RateOf(type), value);
        }
        SaveNow();
        if (!shown) return;
        SetupInfo();
      });
}

void ShopButton::PayGems() {
  // Paid before the icons fly: a scene change while they are in the air must not lose them.
  Local().AddDiamond(static_cast<float>(statsConfig.value));
  if (!getCoinEffect) return;
  getCoinEffect(MagnetType::DIAMOND, "+" + std::to_string(statsConfig.value),
                mainBtn ? mainBtn->gameObject() : gameObject(), [] {});
}
