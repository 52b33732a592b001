#pragma once
// The object templates a map's product lines and machines are spawned from ("ProductLine" and
// "Machine" in the catalogue's body list): the components and child objects the line and
// machine logic drive. Registered once at start-up (and again after a template reset).

#include <string>

inline constexpr const char* kProductLineTemplate = "ProductLine";
inline constexpr const char* kMachineTemplate = "Machine";
// Click channels of the lines' and machines' buttons, shared by every line; the tutorial's
// stages name them.
inline constexpr const char* kOpenProductLineBuyChannel = "Product line buy opened";
inline constexpr const char* kProductLineBoughtChannel = "Product line bought";
inline constexpr const char* kOpenProductLinePanelChannel = "Product line panel opened";
inline constexpr const char* kProductLineLevelChannel = "Product line levelled";
inline constexpr const char* kMachineBoxOpenedChannel = "Machine box opened";

void RegisterProductTemplates();
