/*
 * Plain text substitution: ConvertSpaceLine is ConvertStringToValue with a fixed marker, and the
 * text passed in is never changed.
 */
#include "values/string_utils.h"

std::string StringUtils::ConvertSpaceLine(std::string_view text) {
  return ConvertStringToValue(text, "%space%", "\n");
}

std::string StringUtils::ConvertStringToValue(std::string_view text, std::string_view stringConvert,
                                              std::string_view value) {
  // An empty pattern is found at every position without moving from forward, so the loop below
  // would never end.
  if (stringConvert.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  size_t from = 0;
  for (size_t at = text.find(stringConvert); at != std::string_view::npos;
       at = text.find(stringConvert, from)) {
    result.append(text, from, at - from);
    result.append(value);
    from = at + stringConvert.size();
  }
  result.append(text, from);
  return result;
}
