#pragma once
// Configuration assets by resource name. A name maps to a JSON file under the assets folder:
// words split at spaces and at lower-to-upper case changes, lower-cased and joined with '_':
//   "Game manager" -> game_manager.json, "MapManager" -> map_manager.json,
//   "GA setting" -> ga_setting.json, "Ads config android" -> ads_config_android.json.
// A name that already contains '/' or ends in ".json" is taken as a path inside the folder.
//
// Loading validates as it reads: ContentReader fails with a ContentError that names the file,
// the field path and what was expected, so a designer can fix the data without reading code.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, std::string problem);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_, field_, problem_;
};

class Resources {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  static std::string FileNameFor(std::string_view resourceName);
  static std::filesystem::path PathFor(std::string_view resourceName);
  static bool Exists(std::string_view resourceName);
  // Parses the asset; a missing file or broken JSON throws ContentError.
  static Json LoadJson(std::string_view resourceName);
};

// Reads one JSON object of an asset with validation. Field paths accumulate ("maps[2].grid.x").
class ContentReader {
 public:
  ContentReader(const Json& json, std::string file, std::string path = "");

  const Json& json() const { return *json_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  std::string FieldPath(std::string_view key) const;

  bool Has(std::string_view key) const;
  template <class T>
  T Get(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T fallback) const;
  // A number that must lie in [lo, hi].
  float GetFloat(std::string_view key, float lo, float hi) const;
  int GetInt(std::string_view key, int lo, int hi) const;

  ContentReader Child(std::string_view key) const;
  // Elements of an array field; a missing field is an empty list only when optional.
  std::vector<ContentReader> Array(std::string_view key, bool optional = false) const;

  [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

 private:
  const Json& Field(std::string_view key) const;
  template <class T>
  T Convert(const Json& value, std::string_view key) const;

  const Json* json_;
  std::string file_;
  std::string path_;
};

const char* JsonTypeName(const Json& value);

template <class T>
T ContentReader::Convert(const Json& v, std::string_view key) const {
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) Fail(key, std::string("expected true or false, found ") + JsonTypeName(v));
    return v.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!v.is_number_integer()) Fail(key, std::string("expected a whole number, found ") + JsonTypeName(v));
    return v.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!v.is_number()) Fail(key, std::string("expected a number, found ") + JsonTypeName(v));
    return v.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) Fail(key, std::string("expected a text, found ") + JsonTypeName(v));
    return v.get<std::string>();
  } else {
    try {
      return v.get<T>();
    } catch (const std::exception& e) {
      Fail(key, e.what());
    }
  }
}

template <class T>
T ContentReader::Get(std::string_view key) const {
  return Convert<T>(Field(key), key);
}

template <class T>
T ContentReader::Get(std::string_view key, T fallback) const {
  if (!Has(key) || json_->at(std::string(key)).is_null()) return fallback;
  return Convert<T>(json_->at(std::string(key)), key);
}

}  // namespace platform
