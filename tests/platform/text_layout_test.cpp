// Rich text parsing and text layout (with the fixed model metrics, so results do not depend
// on the fonts installed).

#include <gtest/gtest.h>

#include "platform/font_cache.h"
#include "platform/text_layout.h"

namespace {

using platform::Color;
using platform::RichToken;

// Flattens tokens to a string that a table can hold: a line break becomes '|', a sprite its index
// in brackets, and a codepoint outside ASCII '?'. Colour and font face are dropped, so tests of
// those must look at the tokens themselves.
std::string Chars(const std::vector<RichToken>& tokens) {
  std::string out;
  for (const RichToken& t : tokens) {
    if (t.kind == RichToken::LineBreak) {
      out += '|';
    } else if (t.kind == RichToken::Sprite) {
      out += '[' + std::to_string(t.spriteIndex) + ']';
    } else {
      out += t.codepoint < 0x80 ? static_cast<char>(t.codepoint) : '?';
    }
  }
  return out;
}

TEST(RichTextTest, TagsBecomeColoursIconsAndBreaks) {
  struct Case {
    const char* text;
    const char* chars;
  };
  // A tag that cannot be understood stays in the text, but this is decided tag by tag: in the
  // "#12" case the bad opening tag is shown while its closing tag is still swallowed.
  const Case cases[] = {
      {"Gold <sprite=0> 12", "Gold [0] 12"},
      {"<color=#FF0000>a</color>b", "ab"},
      {"one\ntwo", "one|two"},
      {"<b>Bold</b>", "Bold"},
      {"<unknown>x", "<unknown>x"},  // not ours: shown as written
      {"<sprite=abc>", "<sprite=abc>"},
      {"<color=#12>bad</color>", "<color=#12>bad"},
      {"a < b > c", "a < b > c"},
      {"<sprite index=3>", "[3]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        Chars(platform::ParseRichText(c.text, true, Color::white(), platform::FontFace::Regular)),
        c.chars)
        << c.text;
  }
  // With rich text off, tags are plain characters.
  EXPECT_EQ(Chars(platform::ParseRichText("<b>x</b>", false, Color::white(),
                                          platform::FontFace::Regular)),
            "<b>x</b>");
}

TEST(RichTextTest, ColourTagsNestAndRestore) {
  auto tokens =
      platform::ParseRichText("a<color=#00FF00>b<color=red>c</color>d</color>e<color=#0000FF80>f",
                              true, Color::white(), platform::FontFace::Regular);
  // Tags yield no tokens of their own, so the six letters a to f sit at indices 0 to 5.
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[0].color, Color::white());
  EXPECT_EQ(tokens[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(tokens[2].color, (Color{1, 0, 0, 1}));
  // Closing red must bring back the green around it, not the base colour; white returns only when
  // the outer tag closes too.
  EXPECT_EQ(tokens[3].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(tokens[4].color, Color::white());
  // The last two hex digits are alpha: 0x80 is 128 of 255. Six-digit colours come out with alpha
  // 1, as the green one above shows.
  EXPECT_NEAR(tokens[5].color.a, 128 / 255.f, 1e-6);
}

TEST(RichTextTest, VietnameseDecodesToSingleCodepoints) {
  auto tokens =
      platform::ParseRichText("Tiếng Việt", true, Color::white(), platform::FontFace::Regular);
  // Ten characters from 14 bytes of UTF-8, as each of the two accented vowels takes three. The
  // literal must stay in precomposed form; with separate combining marks the count and the indices
  // below would change.
  ASSERT_EQ(tokens.size(), 10u);
  EXPECT_EQ(tokens[2].codepoint, 0x1EBFu);  // ế
  EXPECT_EQ(tokens[8].codepoint, 0x1EC7u);  // ệ
}

class TextLayoutTest : public ::testing::Test {
 protected:
  platform::FontCache fonts{nullptr, nullptr};
  // Size 10 makes the arithmetic easy: a width in em times 10 is the width in layout units.
  platform::TextSettings Settings(platform::TextAnchor align, bool wrap = true) {
    platform::TextSettings s;
    s.fontSize = 10;
    s.alignment = align;
    s.wrap = wrap;
    return s;
  }
};

TEST_F(TextLayoutTest, WordsWrapAtTheRectangleAndBreaksStartNewLines) {
  // Model metrics: 'a' advances 0.56 em, space 0.32 em; "aaaa" is 22.4 units at size 10 and
  // two words with their space 48, more than the 40 available.
  auto l = platform::LayoutText("aaaa aaaa aaaa", Settings(platform::TextAnchor::UpperLeft),
                                {40, 100}, fonts);
  EXPECT_EQ(l.lineCount, 3);
  auto two = platform::LayoutText("aaaa aaaa\naaaa", Settings(platform::TextAnchor::UpperLeft),
                                  {100, 100}, fonts);
  EXPECT_EQ(two.lineCount, 2);
  auto nowrap = platform::LayoutText(
      "aaaa aaaa aaaa", Settings(platform::TextAnchor::UpperLeft, false), {40, 100}, fonts);
  EXPECT_EQ(nowrap.lineCount, 1);
  // A wrapped line starts at the left edge, and the space it was broken at is gone.
  EXPECT_FLOAT_EQ(l.items[4].pen.x, 0.f);
  // Items 0 to 3 are the first word, so item 4 is the first letter of the second line. Had the
  // space at the break been kept, it would be found here.
  EXPECT_EQ(l.items[4].codepoint, static_cast<uint32_t>('a'));
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
  const float width = 100, height = 60;
  const float line = 22.4f;  // "aaaa"
  struct Case {
    platform::TextAnchor align;
    float x0;
    bool top, bottom;
  };
  // The expected pen positions follow from the line's width of 22.4 in a box of 100: 0 at the
  // left, 38.8 when centred, 77.6 at the right.
  const Case cases[] = {
      {platform::TextAnchor::UpperLeft, 0, true, false},
      {platform::TextAnchor::MiddleCenter, (width - line) / 2, false, false},
      {platform::TextAnchor::LowerRight, width - line, false, true},
  };
  for (const Case& c : cases) {
    auto l = platform::LayoutText("aaaa", Settings(c.align), {width, height}, fonts);
    ASSERT_FALSE(l.items.empty());
    EXPECT_NEAR(l.items[0].pen.x, c.x0, 1e-3) << static_cast<int>(c.align);
    // Y grows upwards, so the top of the text is the pen plus the ascent and the bottom is the pen
    // minus the descent. The box runs from 0 to its height, and the text has to stay inside it for
    // every alignment.
    float ascentTop = l.items[0].pen.y + l.ascent, descentBottom = l.items[0].pen.y - l.descent;
    if (c.top) {
      EXPECT_GT(ascentTop, height - 3);
    }
    if (c.bottom) {
      EXPECT_LT(descentBottom, 3);
    }
    EXPECT_LE(ascentTop, height + 0.01);
    EXPECT_GE(descentBottom, -0.01);
  }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  auto s = Settings(platform::TextAnchor::MiddleCenter, false);
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 80;
  // "aaaa" is 2.24 em wide: at most 44 in a 100-wide box; the height (1.17 em) allows 51.
  auto l = platform::LayoutText("aaaa", s, {100, 60}, fonts);
  // The width gives 100 / 2.24 = 44.6 and the height 60 / 1.17 = 51.3. The smaller one decides,
  // and it is rounded down to a whole size so that the text still fits.
  EXPECT_EQ(l.fontSize, 44.f);
  // Never below the minimum, even when nothing fits.
  auto tiny = platform::LayoutText("aaaa aaaa aaaa aaaa", s, {10, 5}, fonts);
  // This text is 16 letters and three spaces, 9.92 em or about 79 units at size 8, far wider than
  // the box of 10. The size stops at minSize and the text overflows.
  EXPECT_EQ(tiny.fontSize, 8.f);
}

TEST_F(TextLayoutTest, InlineIconsTakeSpaceOnTheLine) {
  auto with = platform::LayoutText("a<sprite=0>a", Settings(platform::TextAnchor::UpperLeft),
                                   {500, 50}, fonts);
  ASSERT_EQ(with.items.size(), 3u);
  EXPECT_TRUE(with.items[1].isSprite);
  // The distance from the icon's pen to the next letter's is the icon's advance, which scales with
  // the font size of 10.
  EXPECT_NEAR(with.items[2].pen.x - with.items[1].pen.x, platform::kInlineSpriteScale * 10, 1e-4);
}

}  // namespace
