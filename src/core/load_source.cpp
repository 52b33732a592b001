/*
 * Looks up built-in JSON assets and registered templates by name, testing for presence first so
 * that an absent name gives an empty result instead of reaching the loader.
 */
#include "core/load_source.h"

#include <string>

#include "platform/templates.h"

std::optional<platform::Json> LoadSource::LoadObject(std::string_view path) {
  if (!platform::Resources::Exists(path)) return std::nullopt;
  return platform::Resources::LoadJson(path);
}

platform::GameObject* LoadSource::LoadTemplate(std::string_view path,
                                               platform::GameObject* parent) {
  const std::string name(path);
  if (!platform::Templates::Has(name)) return nullptr;
  return platform::Instantiate(name, parent);
}
