#pragma once
// "DemoUI": a small restaurant with the HUD, an upgrade popup and every interface widget on
// it — buttons of each kind, bars, fills, rich texts, a scroll list, a drop-down, the marker
// and the spotlight — so one frame shows them all.

inline constexpr const char* kDemoUiSceneName = "DemoUI";

// Registers the scene with the engine's scene manager.
void RegisterDemoUiScene();
