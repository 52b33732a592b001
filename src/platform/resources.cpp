/*
 * Finds JSON assets by name, parses them and reads their fields with checks. A name becomes a file
 * name, is joined to one process-wide root and loaded by LoadJson; a ContentReader then wraps a
 * node of the result, and Child and Array hand out readers for nodes below it with a longer field
 * path. Readers hold a pointer into the parsed document, so it must outlive them and stay
 * unmodified while they are used.
 */
#include "platform/resources.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Callers join paths under the root and hand them back as names (the localisation folder does),
// so a relative root would be put in front twice.
std::filesystem::path Absolute(std::filesystem::path path) {
  // The error_code overload reports failure instead of throwing; the path is then used as given.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute;
}

// Resolved once, on first use: a non-empty environment variable wins, then the build's folder,
// then "assets" under the working directory of that moment.
std::filesystem::path& RootPath() {
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("SNACKBAR_ASSETS"); env && *env) {
      return Absolute(env);
    }
#ifdef SNACKBAR_ASSETS_DIR
    return Absolute(SNACKBAR_ASSETS_DIR);
#else
    return Absolute("assets");
#endif
  }();
  return root;
}

}  // namespace

// The base class is built first, so the message copies the strings before the members move them.
// An empty field drops the middle part: "a.json: missing" instead of "a.json: x: missing".
ContentError::ContentError(std::string file, std::string field, std::string problem)
    : std::runtime_error(file + (field.empty() ? "" : ": " + field) + ": " + problem),
      file_(std::move(file)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

const std::filesystem::path& Resources::Root() { return RootPath(); }
void Resources::SetRoot(std::filesystem::path root) {
  RootPath() = Absolute(std::move(root));
}

std::string Resources::FileNameFor(std::string_view name) {
  // Paths keep their case and spaces and gain ".json" only when it is lacking: "maps/Level One"
  // becomes "maps/Level One.json".
  if (name.find('/') != std::string_view::npos ||
      (name.size() > 5 && name.substr(name.size() - 5) == ".json")) {
    std::string path(name);
    if (path.size() <= 5 || path.substr(path.size() - 5) != ".json") path += ".json";
    return path;
  }
  std::string out;
  char prev = 0;
  for (char ch : name) {
    // The character functions are undefined for negative values, which a plain char can hold.
    auto c = static_cast<unsigned char>(ch);
    if (std::isspace(c) || ch == '-' || ch == '_') {
      if (!out.empty() && out.back() != '_') out += '_';
    } else {
      // Only a lower-case letter before the capital splits, so a digit does not: "Level2Boss"
      // gives level2boss.json.
      if (std::isupper(c) && prev && std::islower(static_cast<unsigned char>(prev)) &&
          !out.empty() && out.back() != '_') {
        out += '_';
      }
      out += static_cast<char>(std::tolower(c));
    }
    // Keeps the original character, not the lower-cased one in out; otherwise "GA" would split
    // into g_a.
    prev = ch;
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out + ".json";
}

std::filesystem::path Resources::PathFor(std::string_view name) {
  // An absolute name replaces the root in this join, so full paths built from Root() work as
  // names.
  return Root() / FileNameFor(name);
}

bool Resources::Exists(std::string_view name) { return std::filesystem::exists(PathFor(name)); }

Json Resources::LoadJson(std::string_view name) {
  std::string file = FileNameFor(name);
  std::ifstream in(PathFor(name));
  if (!in) throw ContentError(file, "", "missing asset '" + std::string(name) + "'");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    throw ContentError(file, "", std::string("not valid JSON: ") + e.what());
  }
}

const char* JsonTypeName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "nothing";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true/false";
    // The type follows how the number was written: 2.0 is stored as a float, so a whole-number
    // field refuses it.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number";
    default: return "an unexpected value";
  }
}

ContentReader::ContentReader(const Json& json, std::string file, std::string path)
    : json_(&json), file_(std::move(file)), path_(std::move(path)) {}

// An empty key stands for the object itself, and a key starting with '[' attaches without a dot.
std::string ContentReader::FieldPath(std::string_view key) const {
  if (path_.empty()) return std::string(key);
  if (key.empty()) return path_;
  if (key.front() == '[') return path_ + std::string(key);
  return path_ + "." + std::string(key);
}

void ContentReader::Fail(std::string_view key, const std::string& problem) const {
  throw ContentError(file_, FieldPath(key), problem);
}

// False for a node that is not an object, so reads with a fallback return it there, whereas Field
// fails.
bool ContentReader::Has(std::string_view key) const {
  return json_->is_object() && json_->contains(std::string(key));
}

const Json& ContentReader::Field(std::string_view key) const {
  if (!json_->is_object()) Fail("", std::string("expected an object, found ") + JsonTypeName(*json_));
  auto it = json_->find(std::string(key));
  if (it == json_->end()) Fail(key, "missing");
  return *it;
}

float ContentReader::GetFloat(std::string_view key, float lo, float hi) const {
  float v = Get<float>(key);
  // Both ends are allowed. The negated form also rejects NaN, for which every comparison is false.
  if (!(v >= lo && v <= hi)) {
    std::ostringstream msg;
    msg << "expected a number from " << lo << " to " << hi << ", found " << v;
    Fail(key, msg.str());
  }
  return v;
}

int ContentReader::GetInt(std::string_view key, int lo, int hi) const {
  int v = Get<int>(key);
  if (v < lo || v > hi) {
    Fail(key, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                  ", found " + std::to_string(v));
  }
  return v;
}

ContentReader ContentReader::Child(std::string_view key) const {
  const Json& v = Field(key);
  if (!v.is_object()) Fail(key, std::string("expected an object, found ") + JsonTypeName(v));
  return ContentReader(v, file_, FieldPath(key));
}

std::vector<ContentReader> ContentReader::Array(std::string_view key, bool optional) const {
  std::vector<ContentReader> out;
  // Only an absent key gives the empty list; an explicit null counts as present and fails the list
  // check below.
  if (optional && !Has(key)) return out;
  const Json& v = Field(key);
  if (!v.is_array()) Fail(key, std::string("expected a list, found ") + JsonTypeName(v));
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // Indices count from 0, so a bad field x in the second entry of maps is reported as maps[1].x.
    out.emplace_back(v[i], file_, FieldPath(key) + "[" + std::to_string(i) + "]");
  }
  return out;
}

}  // namespace platform
