#pragma once
// The built-in resources by name: configuration assets (JSON under assets/) and object
// templates (builders registered by name). Every singleton asset of the game is reached this
// way, so a missing one is "none" here and each caller decides how to carry on.

#include <optional>
#include <string_view>

#include "platform/resources.h"

namespace platform {
class GameObject;
}

class LoadSource {
 public:
  // The asset of that name, or none when there is no such file. A file that exists but does not
  // parse throws platform::ContentError.
  static std::optional<platform::Json> LoadObject(std::string_view path);
  // A copy of the template of that name under `parent`, or null when none is registered.
  static platform::GameObject* LoadTemplate(std::string_view path,
                                            platform::GameObject* parent = nullptr);
};
