#pragma once
// Field paths of the content check's problems: "zoneBaseStats[2].orderPosStats[0]".

#include <cstddef>
#include <string>

namespace content {

inline std::string Index(const std::string& list, size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

}  // namespace content
