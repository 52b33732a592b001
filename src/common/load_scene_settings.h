#pragma once
// Where the scene loader's canvas sorts and which transition it uses by default. Configuration
// asset "Load scene settings" (assets/load_scene_settings.json).

#include <string>
#include <string_view>

#include "platform/resources.h"

namespace KVR::Common {

class LoadSceneSettings {
 public:
  static constexpr std::string_view kResourceName = "Load scene settings";

  std::string layer = "UI";          // sorting layer of the loader's canvas
  int orderInLayer = 1000;           // its sorting order
  std::string loadSceneAnimDefault;  // template of the default transition; may be empty

  // The asset, or the defaults above (logged) when there is none or it cannot be used.
  static LoadSceneSettings Load();
  // Reads an asset; a problem throws platform::ContentError naming the field.
  static LoadSceneSettings FromJson(const platform::Json& json, const std::string& file);
  // Makes sure the scene loader exists.
  static void Preload();
};

}  // namespace KVR::Common
