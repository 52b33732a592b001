#pragma once
// Interface templates of the Perks window and its row.

inline constexpr const char* kUpgradeMerchandisePopupTemplate = "UpgradeMerchandisePopup";
inline constexpr const char* kUpgradeMerchandiseElementTemplate = "UpgradeMerchandiseElement";

// Raising it opens the Perks window (the HUD's Perks button).
inline constexpr const char* kOpenUpgradeMerchandiseChannel = "Open merchandise upgrades";

void RegisterUpgradeMerchandiseTemplates();
