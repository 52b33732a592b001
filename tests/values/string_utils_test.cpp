/*
 * Checks two text substitutions against tables of inputs and expected outputs: a fixed marker that
 * becomes a line break, and a chosen placeholder that is replaced by a value.
 */
#include "values/string_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtils, ConvertSpaceLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Only the complete marker counts: "%spac%space" stays as it is, and in "%%space%%" the outer
  // percent signs survive.
  const Case cases[] = {
      {"Open%space%now", "Open\nnow"}, {"%space%a%space%%space%b%space%", "\na\n\nb\n"},
      {"no breaks", "no breaks"},      {"%spac%space", "%spac%space"},
      {"%%space%%", "%\n%"},           {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtils::ConvertSpaceLine(c.text), c.expected) << c.text;
  }
}

TEST(StringUtils, ConvertStringToValue) {
  struct Case {
    const char* text;
    const char* stringConvert;
    const char* value;
    const char* expected;
  };
  // In "aaa" the first two letters become b and the search resumes behind them, giving "ba".
  const Case cases[] = {
      {"Earn {0} gold", "{0}", "150", "Earn 150 gold"},
      {"{0} + {0} = 2x{0}", "{0}", "a", "a + a = 2xa"},
      {"unchanged", "{0}", "1", "unchanged"},
      {"x", "x", "xx", "xx"},    // the inserted value is not searched again
      {"aaa", "aa", "b", "ba"},  // matches do not overlap, leftmost first
      {"drop-me-here", "-", "", "dropmehere"},
      {"keep", "", "value", "keep"},  // nothing to look for
      {"", "{0}", "1", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtils::ConvertStringToValue(c.text, c.stringConvert, c.value), c.expected)
        << c.text << " / " << c.stringConvert;
  }
}

}  // namespace
