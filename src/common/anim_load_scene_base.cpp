/*
 * Supplies the plain transition: BeforeLoad reports completion at once, and SetupDefault switches
 * the object off.
 */
#include "common/anim_load_scene_base.h"

#include "platform/game_object.h"

namespace KVR::Common {

void AnimLoadSceneBase::BeforeLoad(const std::string& sceneName, Callback onComplete) {
  (void)sceneName;
  if (onComplete) onComplete();
}

void AnimLoadSceneBase::SetupDefault() {
  gameObject()->SetActive(false);
}

}  // namespace KVR::Common
