#pragma once
// The piggy bank's panel in the shop: the bank's state, refreshed whenever the panel appears.

#include "platform/component.h"
#include "services/piggy_bank_panel.h"

class PiggyBankShop : public platform::Component {
 public:
  PiggyBankPanel panel;

  void OnEnable() override { Refresh(); }
  void Refresh();
};
