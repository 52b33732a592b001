#pragma once
// Writes JSON the way the content files are kept: small objects and lists on one line, larger
// ones broken over lines, so a diff of a layout shows the floor cells that moved.

#include <string>

#include <nlohmann/json.hpp>

namespace mapgen {

using Json = nlohmann::ordered_json;

std::string FormatJson(const Json& json);

}  // namespace mapgen
