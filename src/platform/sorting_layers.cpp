/*
 * Holds one process-wide list of layer names and turns a name into its place in that list.
 */
#include "platform/sorting_layers.h"

namespace platform {
namespace {
std::vector<std::string> DefaultLayers() {
  return {"Background", "Default", "Map", "Foreground", "UI"};
}
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = DefaultLayers();
  return layers;
}
}  // namespace

const std::vector<std::string>& SortingLayers::names() {
  return Layers();
}
void SortingLayers::Set(std::vector<std::string> names) {
  Layers() = std::move(names);
}
void SortingLayers::Reset() {
  Layers() = DefaultLayers();
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& l = Layers();
  // With the default list an unknown name gives 1, the place of "Default"; a list without
  // "Default" gives 0.
  int fallback = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i] == name) return static_cast<int>(i);
    if (l[i] == "Default") fallback = static_cast<int>(i);
  }
  return fallback;
}

}  // namespace platform
