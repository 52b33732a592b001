#pragma once
// A small dense number per C++ type. Lookups by type (a component on an object, the objects of a
// type in a scene) remember their answers under it: a dynamic_cast that fails compares type
// names as strings at every base it passes, which made such lookups the frame's largest cost.

#include <cstdint>

namespace platform {

class TypeSlots {
 public:
  template <class T>
  static uint32_t Of() {
    static const uint32_t slot = Next();
    return slot;
  }

 private:
  static uint32_t Next();
};

}  // namespace platform
