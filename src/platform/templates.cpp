/*
 * Maps names to builder functions and runs them to create objects. Spawning by name looks the
 * builder up and passes it to the overload that takes a builder, which picks the scene and opens a
 * build scope around the call.
 */
#include "platform/templates.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {
std::unordered_map<std::string, Templates::Builder>& Registry() {
  static std::unordered_map<std::string, Templates::Builder> registry;
  return registry;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) {
  // Registering a name again replaces its earlier builder.
  Registry()[name] = std::move(builder);
}
bool Templates::Has(const std::string& name) { return Registry().count(name) != 0; }
std::vector<std::string> Templates::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Registry()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}
void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const Templates::Builder& builder, GameObject* parent) {
  if (!builder) return nullptr;
  // The object goes to its parent's scene, which need not be the active one.
  Scene& scene = parent ? *parent->scene() : Engine::Instance().activeScene();
  // Must stay alive until the builder returns, so the scope covers the whole construction.
  Scene::BuildScope build(scene);
  return builder(parent);
}

GameObject* Instantiate(const std::string& templateName, GameObject* parent) {
  auto it = Registry().find(templateName);
  if (it == Registry().end()) {
    Log::Error("no object template named '" + templateName + "'");
    return nullptr;
  }
  return Instantiate(it->second, parent);
}

}  // namespace platform
