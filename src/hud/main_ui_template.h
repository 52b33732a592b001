#pragma once
// The play scene's HUD, built in code with every MainUI reference wired: currencies and the
// map progress at the top, the ad booster and the running boosters under them, feature
// buttons down both sides and the upgrade buttons along the bottom. Laid out on the reference
// screen and anchored to its edges, so it stays put on any phone shape.

#include <string>

namespace platform {
class GameObject;
}
class MainUI;

inline constexpr const char* kMainUITemplate = "MainUI";

// Builds the HUD under a screen canvas (inside a build scope, so the components wake wired).
MainUI* BuildMainUI(platform::GameObject* canvas);
// Registers BuildMainUI as the template "MainUI".
void RegisterMainUITemplate();
