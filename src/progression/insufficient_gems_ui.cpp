/*
 * Opens a window on NOT_ENOUGH_GEMS, unless the current map comes before FIRST_MAP_INDEX, and
 * hides it when its button is pressed.
 */
#include "progression/insufficient_gems_ui.h"

#include "progression/current_map.h"
#include "ui/button_animation_base.h"

void InsufficientGemsUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::START_GAME, &InsufficientGemsUI::BindButton);
  RegisterEvent(EventNameType::NOT_ENOUGH_GEMS, &InsufficientGemsUI::OnNotEnoughGems);
}

void InsufficientGemsUI::BindButton() {
  if (moveToShopBtn) moveToShopBtn->onButtonClick.AddListener([this] { Hide(); });
}

void InsufficientGemsUI::Show() {
  // Checked here so that direct calls obey the limit too.
  if (current_map::Index() < FIRST_MAP_INDEX) return;
  PopupSmoothShow::Show();
}
