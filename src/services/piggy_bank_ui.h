#pragma once
// The piggy bank's own window: the bank's state, refreshed every time it opens.

#include "services/piggy_bank_panel.h"
#include "ui/popup_smooth_show.h"

class PiggyBankUI : public PopupSmoothShow {
 public:
  PiggyBankPanel panel;

  void Show() override;
};
