#pragma once
// The world view of the play scene: the window listing the current group's maps with the gem
// counter, opened by the HUD's map button (kOpenWorldViewChannel).

namespace platform {
class GameObject;
}
class BuildLevelUI;

inline constexpr const char* kLevelBuildElementTemplate = "LevelBuildElement";

// Builds the window under `canvas` (a screen canvas), hidden, and registers its row template.
BuildLevelUI* AttachWorldView(platform::GameObject* canvas);
