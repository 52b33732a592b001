/*
 * Supplies the untemplated half of the JSON field helpers: errors that carry a field path, a list
 * of notes about dropped data, and number conversions for writing. Errors start at the innermost
 * value and gain a path part at each enclosing level.
 */
#include "data/save_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

// The base is built before the members, so the message copies both strings before they are moved
// from.
SaveDataError::SaveDataError(std::string field, std::string problem)
    : std::runtime_error(field.empty() ? problem : "field '" + field + "': " + problem),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

SaveDataError SaveDataError::Within(const std::string& key) const {
  std::string path = key;
  // An index joins without a dot: "gold" within "[0]" gives "[0].gold", and that within
  // "levelDatas" gives "levelDatas[0].gold".
  if (!field_.empty()) path += field_[0] == '[' ? field_ : "." + field_;
  return SaveDataError(path, problem_);
}

namespace SaveJson {

namespace {

std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}

}  // namespace

void Note(std::string what) {
  Notes().push_back(std::move(what));
}

std::vector<std::string> TakeNotes() {
  // Leaves an empty list behind, so a note is handed out once.
  return std::exchange(Notes(), {});
}

double Float(float value) {
  if (!std::isfinite(value)) return 0.0;
  // to_chars adds no terminator but strtod needs one, so a byte is held back for it.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  if (ec != std::errc()) return value;
  *end = '\0';
  double shortest = std::strtod(buffer, nullptr);
  // Going through double can, in rare cases, round to the neighbouring float; then the exact
  // value is the safe choice.
  constexpr double kMax = std::numeric_limits<float>::max();
  // The shortest text of the largest float lies slightly above it, so it is clamped before the
  // cast.
  float back = std::abs(shortest) > kMax ? static_cast<float>(std::copysign(kMax, shortest))
                                         : static_cast<float>(shortest);
  return back == value ? shortest : static_cast<double>(value);
}

double Double(double value) {
  return std::isfinite(value) ? value : 0.0;
}

const char* TypeName(const SaveJsonValue& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "true/false";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "a whole number";
    case nlohmann::json::value_t::number_float:
      return "a number with a fraction";
    case nlohmann::json::value_t::string:
      return "a text";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "a record";
    default:
      return "something else";
  }
}

}  // namespace SaveJson
