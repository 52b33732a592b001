#pragma once
// The business growth window built in code with every BusinessGrowthUI reference wired: the
// current and the next map at the top, the target, the big expansion button, the world-map
// button, the map-pass gems (from map index 6 on), the countdown overlay and the world
// mini-map window with one row per theme.

namespace platform {
class GameObject;
}
class BusinessGrowthUI;

inline constexpr const char* kBusinessGrowthTemplate = "BusinessGrowthUI";
// Raising it opens the window (the HUD's business growth button raises it).
inline constexpr const char* kOpenBusinessGrowthChannel = "Open business growth";

// Builds the window under a screen canvas (inside a build scope, so the components wake wired).
BusinessGrowthUI* BuildBusinessGrowthUI(platform::GameObject* parent);
void RegisterBusinessGrowthTemplates();
