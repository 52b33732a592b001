#pragma once
// "DemoHUD": the play scene's HUD over an empty floor, driven by a sample save (a map part
// levelled, boosters running, a day of the calendar waiting, a promotion cooling down), with a
// window popup dropping in after 1.5 s. Every feature indicator is on, to show the whole layout.
//
// The sample save is written into the data folder in use, so the game binary points that at a
// throw-away folder for this scene.

inline constexpr const char* kDemoHudSceneName = "DemoHUD";
// Seconds of game time after which the demo opens its popup.
inline constexpr float kDemoHudPopupSeconds = 1.5f;

// Registers the scene with the engine's scene manager.
void RegisterDemoHudScene();
