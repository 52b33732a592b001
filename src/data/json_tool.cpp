#include "data/json_tool.h"

#include <vector>

namespace {

// Far beyond what any save holds (a late game has about ten thousand values, no record more
// than sixteen fields, nesting six deep), small enough that the parsed tree of any file stays
// within a few tens of megabytes and a second of work.
constexpr size_t kMaxValues = 500'000;
constexpr size_t kMaxMembers = 256;
constexpr size_t kMaxDepth = 64;

// What the reader's limits allow, counted in text order: every value (records and lists
// too), the fields of each open record, the records and lists open at once.
class ShapeCount {
 public:
  std::string problem;

  bool Value() {
    if (++values_ <= kMaxValues) return true;
    return Refuse("the text holds more than " + std::to_string(kMaxValues) + " values");
  }
  bool Key() {
    if (++members_.back() <= kMaxMembers) return true;
    return Refuse("a record has more than " + std::to_string(kMaxMembers) + " fields");
  }
  bool Open() {
    if (!Value()) return false;
    if (members_.size() >= kMaxDepth) {
      return Refuse("records and lists are nested more than " + std::to_string(kMaxDepth) +
                    " deep");
    }
    members_.push_back(0);
    return true;
  }
  bool Close() {
    members_.pop_back();
    return true;
  }

 private:
  bool Refuse(std::string why) {
    problem = std::move(why);
    return false;
  }

  size_t values_ = 0;
  std::vector<size_t> members_;
};

// Walks the text once without building anything, so a file that would make the tree too large
// (or, with many keys in one record, too slow to build) is refused before any of it is made.
class ShapeCheck : public nlohmann::json_sax<SaveJsonValue> {
 public:
  ShapeCount count;

  bool null() override { return count.Value(); }
  bool boolean(bool) override { return count.Value(); }
  bool number_integer(number_integer_t) override { return count.Value(); }
  bool number_unsigned(number_unsigned_t) override { return count.Value(); }
  bool number_float(number_float_t, const string_t&) override { return count.Value(); }
  bool string(string_t&) override { return count.Value(); }
  bool binary(binary_t&) override { return count.Value(); }
  bool start_object(std::size_t) override { return count.Open(); }
  bool key(string_t&) override { return count.Key(); }
  bool end_object() override { return count.Close(); }
  bool start_array(std::size_t) override { return count.Open(); }
  bool end_array() override { return count.Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;  // the tree parse reports it with its position
  }
};

void NewLine(std::string& out, int level) {
  out.push_back('\n');
  if (level > 0) out.append(static_cast<size_t>(level) * 4, ' ');
}

// Keys that the compact dump writes as they are: no quote, backslash, control or non-ASCII
// byte (those go through the library's escaping, which also replaces invalid UTF-8).
bool PlainKey(const std::string& key) {
  for (unsigned char c : key) {
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

using Serializer = nlohmann::detail::serializer<SaveJsonValue>;

// `shape` (null: not counted) counts what the reader would meet in the text, in its order;
// it stops counting at the first thing the reader would refuse.
void WritePretty(const SaveJsonValue& j, int level, std::string& out, Serializer& scalars,
                 ShapeCount*& shape) {
  const bool object = j.is_object();
  if (!object && !j.is_array()) {
    if (shape && !shape->Value()) shape = nullptr;
    scalars.dump(j, false, false, 0);
    return;
  }
  if (shape && !shape->Open()) shape = nullptr;
  out.push_back(object ? '{' : '[');
  NewLine(out, level + 1);
  bool first = true;
  if (object) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      if (!first) {
        out.push_back(',');
        NewLine(out, level + 1);
      }
      first = false;
      if (shape && !shape->Key()) shape = nullptr;
      if (PlainKey(key)) {
        out.push_back('"');
        out.append(key);
        out.push_back('"');
      } else {
        scalars.dump(SaveJsonValue(key), false, false, 0);
      }
      out.append(": ");
      WritePretty(it.value(), level + 1, out, scalars, shape);
    }
  } else {
    for (const SaveJsonValue& value : j) {
      if (!first) {
        out.push_back(',');
        NewLine(out, level + 1);
      }
      first = false;
      WritePretty(value, level + 1, out, scalars, shape);
    }
  }
  if (shape) shape->Close();
  out.push_back('\n');
  if (level > 0) out.append(static_cast<size_t>(level) * 4, ' ');
  out.push_back(object ? '}' : ']');
}

}  // namespace

std::string JsonTool::Pretty(const SaveJsonValue& j, std::string* shapeProblem) {
  std::string out;
  out.reserve(128 * 1024);
  Serializer scalars(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                     SaveJsonValue::error_handler_t::replace);
  ShapeCount count;
  ShapeCount* shape = shapeProblem ? &count : nullptr;
  WritePretty(j, 0, out, scalars, shape);
  if (shapeProblem) *shapeProblem = count.problem;
  return out;
}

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

std::string JsonTool::CheckShape(std::string_view st) {
  ShapeCheck shape;
  SaveJsonValue::sax_parse(st.begin(), st.end(), &shape);
  return shape.count.problem;
}

SaveJsonValue JsonTool::Parse(std::string_view st) {
  if (std::string problem = CheckShape(st); !problem.empty()) throw SaveDataError("", problem);
  try {
    return SaveJsonValue::parse(st.begin(), st.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw SaveDataError("", std::string("the text is not valid JSON (") + e.what() + ")");
  }
}
