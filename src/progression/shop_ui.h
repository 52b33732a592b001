#pragma once
// The shop: the day's ad offers (gems, the staff-speed booster, the x5 booster) and the piggy
// bank's panel. A show first starts a new local day's counters if midnight has passed; an open
// shop follows the day's reset by the per-second tick.

#include <vector>

#include "ui/popup_smooth_show.h"

class PiggyBankShop;
class ShopButton;

class ShopUI : public PopupSmoothShow {
 public:
  std::vector<ShopButton*> shopButtons;
  PiggyBankShop* piggyBankShop = nullptr;

  void Show() override;
  void RefreshOffers();

  void OnRegisterEvent() override;

 private:
  void BindOffers();
  void OnMapUpdate();
  void StopMarkers();

  int shownDay_ = -1;  // the local day the offers show the counters of
};
