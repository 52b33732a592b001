#pragma once
// Text substitutions for designer-written strings.

#include <string>
#include <string_view>

class StringUtils {
 public:
  // Every "%space%" becomes a line break: designer texts are single-line fields.
  static std::string ConvertSpaceLine(std::string_view text);
  // Every occurrence of stringConvert, left to right and not overlapping, becomes value; the
  // inserted value is not searched again. An empty stringConvert leaves the text as it is.
  static std::string ConvertStringToValue(std::string_view text, std::string_view stringConvert,
                                          std::string_view value);
};
