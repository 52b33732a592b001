/*
 * Builds the scene loader's settings from a JSON asset, falling back to the class defaults when
 * the asset is absent or raises a content error.
 */
#include "common/load_scene_settings.h"

#include "common/load_scene_manager.h"
#include "core/load_source.h"
#include "platform/log.h"

namespace KVR::Common {

LoadSceneSettings LoadSceneSettings::Load() {
  const std::string file = platform::Resources::FileNameFor(kResourceName);
  try {
    // Parsing sits inside the try as well, so a bad field yields the full defaults rather than
    // half-read settings.
    if (auto json = LoadSource::LoadObject(kResourceName)) return FromJson(*json, file);
    platform::Log::Warning(file + " not found; the scene loader uses its defaults");
  } catch (const platform::ContentError& e) {
    platform::Log::Error(std::string(e.what()) + "; the scene loader uses its defaults");
  }
  return {};
}

LoadSceneSettings LoadSceneSettings::FromJson(const platform::Json& json, const std::string& file) {
  platform::ContentReader r(json, file);
  LoadSceneSettings s;
  s.layer = r.Get<std::string>("layer", s.layer);
  s.orderInLayer = r.Get<int>("orderInLayer", s.orderInLayer);
  s.loadSceneAnimDefault = r.Get<std::string>("loadSceneAnimDefault", "");
  return s;
}

void LoadSceneSettings::Preload() {
  // Creating the loader runs its Setup, which calls Load.
  LoadSceneManager::Instance();
}

}  // namespace KVR::Common
