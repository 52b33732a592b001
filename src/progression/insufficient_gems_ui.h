#pragma once
// The short-of-gems window: opened by every gem price that falls short (NOT_ENOUGH_GEMS) from
// map index 2 on, where the broadcast banner no longer gives the hint. Its one button hides it;
// the scene wires that button to open the shop too. Nothing is bought or spent here.

#include "progression/boast_cast_ui.h"
#include "ui/popup_smooth_show.h"

class InsufficientGemsUI : public PopupSmoothShow {
 public:
  static constexpr int FIRST_MAP_INDEX = BoastCastUI::LAST_MAP_INDEX_WITH_BANNER + 1;

  ButtonAnimationBase* moveToShopBtn = nullptr;

  // Opens only from FIRST_MAP_INDEX on.
  void Show() override;

  void OnRegisterEvent() override;

 private:
  void BindButton();
  void OnNotEnoughGems() { Show(); }
};
