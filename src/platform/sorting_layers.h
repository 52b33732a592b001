#pragma once
// Named sorting layers, drawn in list order (later layers in front). Map sprites and world
// canvases share "Map"; the list is configurable for tests and tools.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayers {
 public:
  static const std::vector<std::string>& names();
  static void Set(std::vector<std::string> names);
  // Index in draw order; an unknown name sorts as "Default".
  static int IndexOf(std::string_view name);
  static void Reset();
};

}  // namespace platform
