#pragma once
// The object templates a map's product lines and machines are spawned from ("ProductLine" and
// "Machine" in the catalogue's body list): the components and child objects the line and
// machine logic drive. Registered once at start-up (and again after a template reset).

#include <string>

inline constexpr const char* kProductLineTemplate = "ProductLine";
inline constexpr const char* kMachineTemplate = "Machine";
// Raised by a locked line's price tag when its buy pop-up opens.
inline constexpr const char* kOpenProductLineBuyChannel = "Product line buy opened";

void RegisterProductTemplates();
