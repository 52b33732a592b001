/*
 * Converts a string into positioned glyphs and icons. Parsing first resolves tags into a flat list
 * of tokens, each carrying its face and colour. Line breaking then places the tokens at a given
 * font size, with x counted from each line's start, and best fit repeats that step while searching
 * for a size. A last pass shifts the lines by the alignment and sets their baselines. Parsing runs
 * once per layout, because tokens do not depend on the size.
 */
#include "platform/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Line {
  std::vector<TextItem> items;
  float width = 0;
};

// Lays out at one size; returns the lines (pen x from 0, baseline unset).
std::vector<Line> BreakLines(const std::vector<RichToken>& tokens, float size, float maxWidth,
                             bool wrap, FontCache& fonts) {
  std::vector<Line> lines(1);
  // Only meaningful while haveBreak is set; a new line clears the flag and leaves this index
  // stale.
  size_t lastBreak = 0;  // index in current line items after the last space; 0 = none
  bool haveBreak = false;
  uint32_t prev = 0;
  for (const RichToken& t : tokens) {
    Line* line = &lines.back();
    if (t.kind == RichToken::LineBreak) {
      lines.emplace_back();
      haveBreak = false, prev = 0;
      continue;
    }
    TextItem item;
    item.isSprite = t.kind == RichToken::Sprite;
    item.codepoint = t.codepoint;
    item.spriteIndex = t.spriteIndex;
    item.face = t.face;
    item.color = t.color;
    float kern = (!item.isSprite && prev) ? fonts.Kerning(t.face, prev, t.codepoint) * size : 0;
    // Font advances and kerning are per unit of size, so multiplying by the size gives text units.
    item.advance =
        item.isSprite ? kInlineSpriteScale * size : fonts.Advance(t.face, t.codepoint) * size;
    float x = line->width + kern;
    bool isSpace = !item.isSprite && t.codepoint == ' ';
    // Spaces never start a wrap; they may hang past the edge. The check for existing items keeps a
    // glyph wider than the rectangle on its line, as a new line would not help. The 0.01 absorbs
    // rounding.
    if (wrap && !isSpace && x + item.advance > maxWidth + 0.01f && !line->items.empty()) {
      Line next;
      // With advances of 2 and a width of 9, "ab cd" overflows at d: c moves down and shifts from
      // x 6 to 0, the first line shrinks to "ab" with width 4, and d lands at x 2. Without a break
      // point nothing moves, and the word is split before the current glyph.
      if (haveBreak) {
        // Move the last word down; drop the spaces it was separated by.
        next.items.assign(line->items.begin() + static_cast<long>(lastBreak), line->items.end());
        line->items.resize(lastBreak);
        while (!line->items.empty() && !line->items.back().isSprite &&
               line->items.back().codepoint == ' ') {
          line->items.pop_back();
        }
      }
      float shift = next.items.empty() ? 0 : next.items.front().pen.x;
      for (auto& it : next.items) it.pen.x -= shift;
      next.width = next.items.empty() ? 0 : next.items.back().pen.x + next.items.back().advance;
      line->width = line->items.empty() ? 0 : line->items.back().pen.x + line->items.back().advance;
      lines.push_back(std::move(next));
      // push_back may have reallocated the vector, so the old line pointer must not be used again.
      line = &lines.back();
      haveBreak = false;
      kern = 0;
      x = line->width;
    }
    // This also applies after an explicit line break; only the very first line keeps leading
    // spaces.
    if (isSpace && line->items.empty() && lines.size() > 1)
      continue;  // no leading space on a wrapped line
    item.pen = {x, 0};
    line->items.push_back(item);
    line->width = x + item.advance;
    if (isSpace) lastBreak = line->items.size(), haveBreak = true;
    // Zero turns kerning off for the next glyph, since an icon has no pair with it.
    prev = item.isSprite ? 0 : t.codepoint;
  }
  for (Line& l : lines) {
    // Trailing spaces do not count for alignment.
    float w = 0;
    for (const TextItem& it : l.items) {
      if (it.isSprite || it.codepoint != ' ') w = it.pen.x + it.advance;
    }
    l.width = w;
  }
  return lines;
}

}  // namespace

bool ParseColor(const std::string& text, Color& out) {
  if (!text.empty() && text[0] == '#') {
    size_t n = text.size() - 1;
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so the six-digit form is opaque: "#FF8000" gives 255, 128, 0, 255.
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
      int hi = Hex(text[1 + 2 * i]), lo = Hex(text[2 + 2 * i]);
      if (hi < 0 || lo < 0) return false;
      v[i] = hi * 16 + lo;
    }
    out = Color::FromBytes(v[0], v[1], v[2], v[3]);
    return true;
  }
  static const std::pair<const char*, Color> kNames[] = {
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  std::string lower = Lower(text);
  for (const auto& [name, c] : kNames) {
    if (lower == name) {
      out = c;
      return true;
    }
  }
  return false;
}

// Tags are matched without regard to case. One that is unknown or malformed is not dropped: its
// '<' falls through to the character path and the tag appears as plain text.
std::vector<RichToken> ParseRichText(const std::string& text, bool rich, Color baseColor,
                                     FontFace baseFace) {
  std::vector<RichToken> out;
  // A stack, so closing a colour returns to the enclosing one. The base colour at the bottom is
  // never popped, which keeps colors.back() valid after surplus closing tags.
  std::vector<Color> colors{baseColor};
  // A depth count, so nested bold ends only with the outermost closing tag.
  int bold = 0;
  auto face = [&] { return bold > 0 ? FontFace::Bold : baseFace; };
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string tag = text.substr(i + 1, close - i - 1);
        std::string lower = Lower(tag);
        bool handled = true;
        Color c;
        // A quoted value fails this first try and is parsed by the next branch, which cuts off
        // both quotes: color="red" has 11 characters, so 3 are taken from position 7.
        if (lower.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
          colors.push_back(c);
        } else if (lower.rfind("color=\"", 0) == 0 && tag.size() > 8 &&
                   ParseColor(tag.substr(7, tag.size() - 8), c)) {
          colors.push_back(c);
        } else if (lower == "/color") {
          if (colors.size() > 1) colors.pop_back();
        } else if (lower == "b") {
          ++bold;
        } else if (lower == "/b") {
          bold = std::max(0, bold - 1);
        } else if (lower.rfind("sprite=", 0) == 0 || lower.rfind("sprite index=", 0) == 0) {
          std::string num = tag.substr(tag.find('=') + 1);
          if (!num.empty() && num.front() == '"') num = num.substr(1, num.size() - 2);
          char* end = nullptr;
          long n = std::strtol(num.c_str(), &end, 10);
          // The whole value must be a number, so "3x" is rejected and the tag shows as text.
          if (!num.empty() && end && *end == '\0' && n >= 0) {
            RichToken t;
            t.kind = RichToken::Sprite;
            t.spriteIndex = static_cast<int>(n);
            t.color = Color::white();
            out.push_back(t);
          } else {
            handled = false;
          }
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    uint32_t cp = DecodeUtf8(text, i);
    RichToken t;
    if (cp == '\n') {
      t.kind = RichToken::LineBreak;
    } else if (cp == '\r') {
      continue;
    } else {
      // A tab becomes one ordinary space, so it can wrap and be trimmed like one.
      t.codepoint = cp == '\t' ? ' ' : cp;
    }
    t.face = face();
    t.color = colors.back();
    out.push_back(t);
  }
  return out;
}

TextLayout LayoutText(const std::string& text, const TextSettings& s, Vector2 rect,
                      FontCache& fonts) {
  std::vector<RichToken> tokens = ParseRichText(text, s.richText, s.color, s.face);
  // Line height comes from the base face even where bold runs occur, so spacing stays even.
  FontLineMetrics m = fonts.LineMetrics(s.face);
  // Breaks the lines anew for each candidate size, as a smaller size can also need fewer lines.
  auto fits = [&](float size, std::vector<Line>& lines) {
    lines = BreakLines(tokens, size, rect.x, s.wrap, fonts);
    float height = lines.size() * m.lineHeight * size * s.lineSpacing;
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    return height <= rect.y + 0.01f && width <= rect.x + 0.01f;
  };
  float size = s.fontSize;
  std::vector<Line> lines;
  if (s.bestFit) {
    // Largest whole size that fits, as designers expect from "best fit".
    int lo = static_cast<int>(std::ceil(s.minSize)), hi = static_cast<int>(std::floor(s.maxSize));
    int best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (fits(static_cast<float>(mid), lines)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }
  // Needed after the search too, since the last size tried may not be the best one.
  lines = BreakLines(tokens, size, rect.x, s.wrap, fonts);

  TextLayout out;
  out.fontSize = size;
  out.lineCount = static_cast<int>(lines.size());
  out.ascent = m.ascent * size;
  out.descent = m.descent * size;
  float lh = m.lineHeight * size * s.lineSpacing;
  float blockHeight = lh * lines.size();
  // Relies on TextAnchor listing its values row by row, three to a row: MiddleCenter is 4, giving
  // column 1 and row 1.
  int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
  // The y of the block's upper edge, with y pointing up. A block 40 high centred in a height of
  // 100 starts at 70 and ends at 30.
  float top = row == 0 ? rect.y : row == 1 ? (rect.y + blockHeight) * 0.5f : blockHeight;
  float glyphBox = (m.ascent + m.descent) * size;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    // Centres the glyph box in the line's height, then goes down by the ascent. With top 70, line
    // height 20, glyph box 16 and ascent 12, the baselines are 56, 36 and so on.
    float baseline = top - li * lh - (lh - glyphBox) * 0.5f - out.ascent;
    float x0 = col == 0 ? 0 : col == 1 ? (rect.x - line.width) * 0.5f : rect.x - line.width;
    for (TextItem item : line.items) {
      item.pen = {x0 + item.pen.x, baseline};
      out.items.push_back(item);
    }
    out.size.x = std::max(out.size.x, line.width);
  }
  out.size.y = blockHeight;
  return out;
}

}  // namespace platform
