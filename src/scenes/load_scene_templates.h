#pragma once
// The scene loader's templates: "Load scene canvas" (the loader's own canvas, kept under the
// persistent host) and the transitions "LoadSceneCloud" (the cloud curtain), "LoadSceneLoading"
// (a plain cover) and "AnimLoadSceneDemo" (names the scene it enters).

inline constexpr const char* kCloudTransition = "LoadSceneCloud";
inline constexpr const char* kLoadingTransition = "LoadSceneLoading";
inline constexpr const char* kDemoTransition = "AnimLoadSceneDemo";

void RegisterLoadSceneTemplates();
