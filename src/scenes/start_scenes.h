#pragma once
// The scenes the game starts in: "FirstScene" prepares the process-wide services (save store,
// scene loader) and moves on to "Loader", whose InitSceneManager enters "GamePlay" behind the
// cloud transition.

inline constexpr const char* kFirstSceneName = "FirstScene";
inline constexpr const char* kLoaderSceneName = "Loader";

// Registers both scenes and the loader's templates.
void RegisterStartScenes();
