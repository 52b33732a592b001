/*
 * Serialises JSON recursively: each value is first tried as a compact dump, and a container opens
 * up only when that is too wide at its indent.
 */
#include "json_format.h"

namespace mapgen {
namespace {

constexpr size_t kLineWidth = 100;

void Write(const Json& j, int indent, std::string& out) {
  const std::string flat = j.dump();
  // At indent 4 a 96-character dump stays flat and 97 breaks; scalars never break.
  if (flat.size() + static_cast<size_t>(indent) <= kLineWidth || !j.is_structured() || j.empty()) {
    out += flat;
    return;
  }
  const std::string pad(static_cast<size_t>(indent + 2), ' ');
  const bool object = j.is_object();
  out += object ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    out += pad;
    // Dumping the key as JSON quotes and escapes it.
    if (object) out += Json(it.key()).dump() + ": ";
    Write(*it, indent + 2, out);
    if (i + 1 < j.size()) out += ",";
    out += "\n";
  }
  out += std::string(static_cast<size_t>(indent), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string FormatJson(const Json& json) {
  std::string out;
  Write(json, 0, out);
  out += "\n";
  return out;
}

}  // namespace mapgen
