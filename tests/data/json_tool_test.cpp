/*
 * Checks how save trees become text and come back. Pretty must give the same text as FormatJson
 * makes from a compact dump, and the limits it measures on the way must agree with what CheckShape
 * says of that text. A small record with one float and one double then goes through
 * SerializeObject and DeserializeObject, to show that numbers keep their exact bits and that bad
 * input raises SaveDataError with a message naming the problem.
 */
#include "data/json_tool.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(FormatJson, IndentsListsAndKeepsPunctuationInsideStrings) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  // The inputs are raw strings, so a backslash in them is a real character of the JSON. For the
  // empty list, the opening bracket starts a line indented by 8 and the closing one starts another
  // indented by 4, which leaves a line of blanks between them.
  std::vector<Case> cases = {
      {"lists, objects and a comma in a string", R"({"a":[1,2],"b":"x,y"})",
       "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": \"x,y\"\n}"},
      {"empty list keeps the inner indent line", R"({"l":[]})",
       "{\n    \"l\": [\n        \n    ]\n}"},
      {"escaped quote stays inside the string", R"({"q":"a\",{b:"})",
       "{\n    \"q\": \"a\\\",{b:\"\n}"},
      {"escaped backslash ends the string", R"({"p":"c:\\","n":1})",
       "{\n    \"p\": \"c:\\\\\",\n    \"n\": 1\n}"},
      {"brackets and colons inside strings", R"(["[:]"])", "[\n    \"[:]\"\n]"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonTool::FormatJson(c.in), c.out) << c.name;
}

// The saved text is written straight from the tree; it must stay the layout FormatJson gives
// the compact dump, byte for byte, or older builds' saves and the backups would differ.
TEST(FormatJson, TheTreeWriterMatchesFormattingTheCompactDump) {
  const SaveJsonValue cases[] = {
      SaveJsonValue::parse(R"({"a":[1,2],"b":"x,y","e":{},"l":[],"n":null,"t":true})"),
      SaveJsonValue::parse(R"([[[]],[{}],{"deep":{"deeper":[-1,18446744073709551615]}}])"),
      SaveJsonValue::parse(R"({"q":"a\",{b:","p":"c:\\","u":"caf\u00e9 \u0001","x":0.1})"),
      SaveJsonValue::parse(R"({"k\"ey":1,"caf\u00e9":[1e300,-0.0,2.5e-8,123456789.125]})"),
      SaveJsonValue{{"bad utf8 \xff", std::string("v\xc3")}, {"ok", 1}},
      SaveJsonValue(7),
      SaveJsonValue("top"),
  };
  for (const SaveJsonValue& j : cases) {
    // The replace handler is needed for the tree with broken UTF-8, since the default one throws
    // on it. Pretty must make the same replacement.
    std::string compact = j.dump(-1, ' ', false, SaveJsonValue::error_handler_t::replace);
    EXPECT_EQ(JsonTool::Pretty(j), JsonTool::FormatJson(compact)) << compact;
  }
}

// A save about to be written is measured while its text is made; the answer must be the one
// the reader gives that text, at each limit and just inside it, or a save would be written
// that cannot be loaded (or refused that could).
TEST(FormatJson, TheWriterMeasuresTheTextAsTheReaderWill) {
  // The list sits inside a record that counts as a level itself, so 63 lists reach the limit of 64
  // and 64 lists pass it.
  auto nested = [](int levels) {
    SaveJsonValue j = SaveJsonValue::array();
    for (int i = 1; i < levels; ++i) j = SaveJsonValue::array({j});
    return SaveJsonValue{{"extra", j}};
  };
  auto fields = [](int count) {
    SaveJsonValue record = SaveJsonValue::object();
    for (int i = 0; i < count; ++i) record["f" + std::to_string(i)] = i;
    return SaveJsonValue{{"extra", record}};
  };
  // The outer record and the list count as values too: 499,998 zeros make exactly 500,000, and one
  // more is refused.
  auto values = [](int count) {
    return SaveJsonValue{{"extra", SaveJsonValue(std::vector<int>(count, 0))}};
  };
  struct Case {
    const char* name;
    SaveJsonValue tree;
    bool refused;
  };
  // The last tree breaks two limits at once, so the writer must also report the same one as the
  // reader.
  const Case cases[] = {
      {"an ordinary record", SaveJsonValue::parse(R"({"a":[1,{"b":null}],"c":"x"})"), false},
      {"nested as deep as allowed", nested(63), false},
      {"nested one deeper", nested(64), true},
      {"as many fields as allowed", fields(256), false},
      {"one field more", fields(257), true},
      {"as many values as allowed", values(500'000 - 2), false},
      {"one value more", values(500'000 - 1), true},
      {"too deep inside too many fields",
       SaveJsonValue{{"a", fields(300)}, {"b", nested(80)}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a text that is no valid answer, so a tree within the limits passes only if
    // Pretty clears it.
    std::string shape = "unset";
    const std::string text = JsonTool::Pretty(c.tree, &shape);
    EXPECT_EQ(text, JsonTool::Pretty(c.tree));
    EXPECT_EQ(shape, JsonTool::CheckShape(text));
    EXPECT_EQ(shape.empty(), !c.refused) << shape;
  }
}

struct FloatBox {
  float f = 0;
  double d = 0;
};
// The JSON library finds this pair by the argument's type, so both functions must stay in the same
// namespace as FloatBox.
void to_json(SaveJsonValue& j, const FloatBox& v) {
  j = {{"f", SaveJson::Float(v.f)}, {"d", SaveJson::Double(v.d)}};
}
void from_json(const SaveJsonValue& j, FloatBox& v) {
  SaveJson::Read(j, "f", v.f);
  SaveJson::Read(j, "d", v.d);
}

TEST(SaveJson, FloatsAndDoublesComeBackExactly) {
  // 16777217 is the first whole number a float cannot hold and is already rounded to 16777216
  // here; the test is that the rounded value survives.
  std::vector<float> floats = {0.1f,    1.f / 3,  12.5f,      -0.f,  FLT_MIN,   FLT_TRUE_MIN,
                               FLT_MAX, -FLT_MAX, 16777217.f, 1e-7f, 3.4028e38f};
  std::vector<double> doubles = {63900000000000.123, 0.1,      1.0 / 3, DBL_MAX,
                                 DBL_TRUE_MIN,       -2.5e-300};
  // There are 11 floats and 6 doubles, so the index wraps round the shorter list: round 6 pairs
  // FLT_MAX with the first double again.
  for (size_t i = 0; i < std::max(floats.size(), doubles.size()); ++i) {
    FloatBox in{floats[i % floats.size()], doubles[i % doubles.size()]};
    FloatBox out = JsonTool::DeserializeObject<FloatBox>(JsonTool::SerializeObject(in));
    // Compares bits because == would accept 0 for -0.
    EXPECT_EQ(std::memcmp(&out.f, &in.f, sizeof(float)), 0) << in.f;
    EXPECT_EQ(std::memcmp(&out.d, &in.d, sizeof(double)), 0) << in.d;
  }
  // The short form a reader of the file sees.
  EXPECT_EQ(JsonTool::SerializeObject(FloatBox{0.1f, 0.25}),
            "{\n    \"f\": 0.1,\n    \"d\": 0.25\n}");
}

// The library writes NaN and infinity as null, and the reader refuses null for a number, so one
// such value would make the whole save unloadable.
TEST(SaveJson, ValuesJsonCannotHoldAreWrittenAsZeroNotNull) {
  FloatBox in{std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<double>::infinity()};
  FloatBox out = JsonTool::DeserializeObject<FloatBox>(JsonTool::SerializeObject(in));
  EXPECT_EQ(out.f, 0.f);
  EXPECT_EQ(out.d, 0.0);
}

TEST(SaveJson, WrongTypesNameTheField) {
  struct Case {
    std::string text;
    std::string message;
  };
  std::vector<Case> cases = {
      {R"({"f":"1"})", "field 'f': expected a number, found a text"},
      {R"({"f":1e39})", "field 'f': number 1e+39 is too large"},
      {R"({"f":null})", "field 'f': expected a number, found null"},
      {R"([1])", "the text holds a list, not a record"},
      {R"({"f":1,)", "not valid JSON"},
      {"", "not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      JsonTool::DeserializeObject<FloatBox>(c.text);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.text << " loaded";
    } catch (const SaveDataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.text << ": " << e.what();
    }
  }
  // Just above the largest float still reads as it, as other writers print FLT_MAX that way.
  EXPECT_EQ(JsonTool::DeserializeObject<FloatBox>(R"({"f":3.4028235E+38})").f, FLT_MAX);
}

}  // namespace
