/*
 * Enters the play scene through the shared scene loader, behind an animated transition.
 */
#include "common/init_scene_manager.h"

#include "common/load_scene_manager.h"

void InitSceneManager::GoNextScene() {
  KVR::Common::LoadSceneManager::Instance().LoadScene(
      "GamePlay", animLoad, {}, KVR::Common::LoadSceneManager::LoadType::LoadSceneAnim);
}
