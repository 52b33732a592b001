#pragma once
// One efficiency item of the Boosts window: its title (the minutes, and for the gold pile the
// amount it pays now), its price caption ("Free" for the first x2) and its button. The gold
// pile shows its unavailable overlay (the row's last child) while the map produces nothing.

#include "platform/component.h"
#include "platform/localization.h"
#include "progression/efficient_operation.h"
#include "values/number.h"

class ButtonAnimationBase;
class LocalizeEvent;

class ItemElement : public platform::Component {
 public:
  ItemStats itemStats;
  LocalizeEvent* titleLocalizeEvent = nullptr;  // variables "value" and "value_get"
  LocalizeEvent* buyCost = nullptr;             // variables "value" and "text"
  platform::LocalizedString freeLocalize, costLocalize;
  ButtonAnimationBase* buyBtn = nullptr;
  Number goldReward;  // what the gold pile pays now

  // Binds the button to TakeItem, once.
  void SetupButton();
  void SetupBuyCost();
  void SetupTitleLocalized();
  void Refresh() {
    SetupBuyCost();
    SetupTitleLocalized();
  }
  // The button: takes the item when it is free or the gems pay it.
  void TakeItem();

 private:
  bool bound_ = false;
};
