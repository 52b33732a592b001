#pragma once
// Interface templates of the map upgrades and the banner: the upgrade list window, its row, the
// gem prompt and the broadcast banner.

inline constexpr const char* kUpgradePopupTemplate = "UpgradePopup";
inline constexpr const char* kUpgradeElementTemplate = "UpgradeElement";
inline constexpr const char* kUpgradeImmediatelyTemplate = "UpgradeImmediately";
inline constexpr const char* kBoastCastTemplate = "BoastCastUI";

// Raising it opens the upgrade list.
inline constexpr const char* kOpenUpgradePopupChannel = "Open map upgrades";
// Every row's buy button raises it (a tutorial stage can point into the list).
inline constexpr const char* kMapUpgradeBoughtChannel = "Map upgrade bought";

void RegisterUpgradeTemplates();
