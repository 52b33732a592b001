#pragma once
// "GamePlay": the play scene. Its MapLoadManager loads the current map (after the theme choice
// on a fresh save) into the scene's floor, product registry and containers.

inline constexpr const char* kGamePlaySceneName = "GamePlay";

// Registers the scene and the map object templates it spawns from.
void RegisterGamePlayScene();

// Picks theme `index` (ThemeType order) on the theme choice screen as a player would (unfold
// the card, then press start), for screenshots and scripted runs; -1 leaves it to the player.
void SetScriptedThemeChoice(int index);
