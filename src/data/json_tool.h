#pragma once
// The save file's inner text: a record as JSON, pretty-printed the way the game has always
// written it (FormatJson), and back.

#include <string>
#include <string_view>

#include "data/save_json.h"

class JsonTool {
 public:
  // Compact JSON of the record (fields in declaration order), laid out as FormatJson does.
  template <class T>
  static std::string SerializeObject(const T& obj) {
    SaveJsonValue j;
    to_json(j, obj);
    return Pretty(j);
  }

  // The same text, and in `shape` what CheckShape would say of it, found while writing it
  // (a save about to be written needs no second pass over its own text).
  template <class T>
  static std::string SerializeObject(const T& obj, std::string& shape) {
    SaveJsonValue j;
    to_json(j, obj);
    return Pretty(j, &shape);
  }

  // FormatJson of the compact dump (invalid UTF-8 replaced), written straight from the tree;
  // with `shape`, also CheckShape's answer for that text.
  static std::string Pretty(const SaveJsonValue& j, std::string* shape = nullptr);

  // A record whose fields take the values present in `st`; absent fields keep T's defaults.
  // Text that is not JSON, not an object, or holds a field of the wrong type throws
  // SaveDataError.
  template <class T>
  static T DeserializeObject(std::string_view st) {
    SaveJsonValue j = Parse(st);
    if (!j.is_object()) {
      throw SaveDataError(
          "", std::string("the text holds ") + SaveJson::TypeName(j) + ", not a record");
    }
    T obj{};
    SaveJson::ReadValue(j, obj);
    return obj;
  }

  // Re-indents compact JSON: a newline and four spaces per level after every ',', '{' and '['
  // outside strings, a space after ':', closing brackets on their own line. A quote toggles the
  // in-string state unless an odd number of backslashes comes right before it.
  static std::string FormatJson(std::string_view str);

  // Parses save text; throws SaveDataError saying where the text stops being JSON, or what
  // makes it larger than a save can hold (too many values, fields or levels of nesting).
  static SaveJsonValue Parse(std::string_view st);
  // "" when text of this shape would be parsed, else why not; builds nothing.
  static std::string CheckShape(std::string_view st);
};
