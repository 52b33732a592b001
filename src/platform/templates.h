#pragma once
// Object templates are C++ builder functions registered by name, so configuration can name
// the kind of object to spawn ("Guest", "ProductMachine", "UpgradePopup").

#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Templates {
 public:
  // Builds the object under `parent` (or as a root of the active scene) and returns it.
  using Builder = std::function<GameObject*(GameObject* parent)>;

  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // Every registered name, sorted.
  static std::vector<std::string> Names();
  static void Clear();
};

// Builds a registered template; Awake/OnEnable of its components run once it is complete.
// Null (and an error in the log) for an unknown name.
GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
// Same for a builder in hand.
GameObject* Instantiate(const Templates::Builder& builder, GameObject* parent = nullptr);

}  // namespace platform
