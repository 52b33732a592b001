#pragma once
// Interface templates of the piggy bank: its window ("PiggyBankUI") and the panel that the
// window, the shop and the upgrade list show.

#include "platform/geometry2d.h"
#include "services/piggy_bank_panel.h"

namespace platform {
class GameObject;
}

inline constexpr const char* kPiggyBankUITemplate = "PiggyBankUI";
// Raising it opens the piggy bank's window.
inline constexpr const char* kOpenPiggyBankChannel = "Open piggy bank";

// The panel's pieces under `parent` (the icon, amount, bar and description), `width` wide.
PiggyBankPanel BuildPiggyBankPanel(platform::GameObject* parent, float width);
void RegisterPiggyBankTemplates();
