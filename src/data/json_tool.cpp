#include "data/json_tool.h"

namespace {

void NewLine(std::string& out, int level) {
  out.push_back('\n');
  if (level > 0) out.append(static_cast<size_t>(level) * 4, ' ');
}

}  // namespace

std::string JsonTool::FormatJson(std::string_view str) {
  std::string out;
  out.reserve(str.size() * 2);
  bool inString = false;
  int level = 0;
  size_t backslashes = 0;  // directly before the current character
  for (char c : str) {
    switch (c) {
      case '"':
        out.push_back(c);
        if (backslashes % 2 == 0) inString = !inString;
        break;
      case ',':
        out.push_back(c);
        if (!inString) NewLine(out, level);
        break;
      case ':':
        out.push_back(c);
        if (!inString) out.push_back(' ');
        break;
      case '{':
      case '[':
        out.push_back(c);
        if (!inString) NewLine(out, ++level);
        break;
      case '}':
      case ']':
        if (!inString) {
          out.push_back('\n');
          --level;
          if (level > 0) out.append(static_cast<size_t>(level) * 4, ' ');
        }
        out.push_back(c);
        break;
      default:
        out.push_back(c);
        break;
    }
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return out;
}

SaveJsonValue JsonTool::Parse(std::string_view st) {
  try {
    return SaveJsonValue::parse(st.begin(), st.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw SaveDataError("", std::string("the text is not valid JSON (") + e.what() + ")");
  }
}
