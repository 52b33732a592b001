#pragma once
// The settings window's template and its place in the play scene: opened by the HUD's gear.

namespace platform {
class GameObject;
}
class SettingUI;

inline constexpr const char* kSettingUITemplate = "Setting UI";
// Raised by the HUD's settings button; the settings window listens once it exists.
inline constexpr const char* kOpenSettingsChannel = "Open settings";

void RegisterSettingTemplate();
// Builds the window under `canvas` (a screen canvas), listening to the HUD's settings channel.
SettingUI* AttachSettings(platform::GameObject* canvas);
