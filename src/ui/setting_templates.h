#pragma once
// The settings window's template and its place in the play scene: opened by the HUD's gear.

namespace platform {
class GameObject;
}
class SettingUI;

inline constexpr const char* kSettingUITemplate = "Setting UI";

void RegisterSettingTemplate();
// Builds the window under `canvas` (a screen canvas), listening to the HUD's settings channel.
SettingUI* AttachSettings(platform::GameObject* canvas);
