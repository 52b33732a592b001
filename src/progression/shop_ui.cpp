/*
 * Keeps the offers' captions, buttons and markers in step with the day's counters. INIT wires the
 * buttons to their claims, Show refreshes the offers, and the map-load update refreshes an open
 * shop when the day has changed; `shownDay_` remembers which day is on the cards.
 */
#include "progression/shop_ui.h"

#include "data/data_manager.h"
#include "progression/shop_button.h"
#include "services/piggy_bank_shop.h"
#include "ui/button_animation_base.h"
#include "ui/noti.h"

void ShopUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &ShopUI::BindOffers);
  RegisterEvent(EventNameType::MAP_LOAD_UPDATE, &ShopUI::OnMapUpdate);
}

void ShopUI::BindOffers() {
  OnHide.Add(Listener<>(this, &ShopUI::StopMarkers));
  for (ShopButton* offer : shopButtons) {
    if (!offer) continue;
    offer->shopUI = this;
    if (offer->mainBtn) offer->mainBtn->onButtonClick.AddListener([offer] { offer->Claim(); });
  }
}

void ShopUI::Show() {
  PopupSmoothShow::Show();
  RefreshOffers();
  if (piggyBankShop) piggyBankShop->Refresh();
}

void ShopUI::RefreshOffers() {
  ShopData& shop = DataManager::Instance().LocalData().shopData;
  // Comes first: it may start a new day's counters, and both the remembered day and SetupInfo must
  // read the values after that.
  shop.UpdateData();
  shownDay_ = shop.currentDayData;
  for (ShopButton* offer : shopButtons) {
    if (offer) offer->SetupInfo();
  }
}

void ShopUI::OnMapUpdate() {
  // The load driver's tick has started the new day's counters; the open shop follows them.
  if (IsShow() && DataManager::Instance().LocalData().shopData.currentDayData != shownDay_) {
    RefreshOffers();
  }
}

void ShopUI::StopMarkers() {
  for (ShopButton* offer : shopButtons) {
    if (offer && offer->noti) offer->noti->StopNoti();
  }
}
