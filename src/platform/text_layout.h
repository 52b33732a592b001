#pragma once
// Lays out a text in a rectangle: the rich-text subset the game uses (<color=#RRGGBB[AA]> or a
// colour name, </color>, <b>, </b>, <sprite=N> inline icons), line breaks, word wrap, the nine
// alignments and best fit. Positions are in the text's own units (font size units), measured
// from the rectangle's bottom-left corner, y up.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/font_cache.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextSettings {
  float fontSize = 40;
  FontFace face = FontFace::Regular;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 10, maxSize = 40;
  float lineSpacing = 1;
  Color color = Color::white();
};

struct TextItem {
  bool isSprite = false;
  uint32_t codepoint = 0;
  int spriteIndex = -1;
  FontFace face = FontFace::Regular;
  Color color;
  Vector2 pen;  // left end of the glyph's advance, on the baseline
  float advance = 0;
};

struct TextLayout {
  std::vector<TextItem> items;
  float fontSize = 0;  // after best fit
  int lineCount = 0;
  Vector2 size;                   // extent of the laid-out lines
  float ascent = 0, descent = 0;  // of the face, at fontSize
};

// One character or icon of the parsed text, before layout.
struct RichToken {
  enum Kind { Char, Sprite, LineBreak } kind = Char;
  uint32_t codepoint = 0;
  int spriteIndex = -1;
  FontFace face = FontFace::Regular;
  Color color;
};

std::vector<RichToken> ParseRichText(const std::string& text, bool rich, Color baseColor,
                                     FontFace baseFace);
// A colour from "#RRGGBB", "#RRGGBBAA" or a name (white, black, red, green, blue, yellow,
// orange, grey/gray); false when it is none of these.
bool ParseColor(const std::string& text, Color& out);

TextLayout LayoutText(const std::string& text, const TextSettings& settings, Vector2 rectSize,
                      FontCache& fonts);

// Inline icons are this many font sizes wide.
constexpr float kInlineSpriteScale = 1.15f;

}  // namespace platform
