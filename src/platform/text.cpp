/*
 * Turns a text component into glyph and icon quads. Drawing asks for the layout, which is
 * recomputed only when the string, rectangle size or settings differ from the last run. Layout
 * stays in local units, while glyphs are fetched at their final pixel size and their measurements
 * divided by the scale to return to local units. Outlines go out first, then faces and icons.
 */
#include "platform/text.h"

#include <cmath>

#include "platform/graphics.h"
#include "platform/rect_transform.h"

namespace platform {
namespace {
// Decides whether the cached layout is still valid. A setting added to TextSettings must be
// compared here too, or changing it would leave the old layout on screen.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
  return a.fontSize == b.fontSize && a.face == b.face && a.alignment == b.alignment &&
         a.richText == b.richText && a.wrap == b.wrap && a.bestFit == b.bestFit &&
         a.minSize == b.minSize && a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing &&
         a.color == b.color;
}
}  // namespace

TextSettings Text::Settings() const {
  TextSettings s;
  s.fontSize = fontSize;
  s.face = fontStyle;
  s.alignment = alignment;
  s.richText = richText;
  s.wrap = wrap;
  s.bestFit = resizeTextForBestFit;
  s.minSize = resizeTextMinSize;
  s.maxSize = resizeTextMaxSize;
  s.lineSpacing = lineSpacing;
  s.color = color;
  return s;
}

const TextLayout& Text::layout() {
  RectTransform* rt = rectTransform();
  Vector2 size = rt ? rt->rect().size() : Vector2{};
  TextSettings s = Settings();
  // The laid size starts at (-1, -1), so even an empty text in an empty rectangle is laid out on
  // the first call.
  if (text != laidText_ || size != laidSize_ || !SameSettings(s, laidSettings_)) {
    layout_ = LayoutText(text, s, size, Graphics::fonts());
    laidText_ = text, laidSize_ = size, laidSettings_ = s;
  }
  return layout_;
}

void Text::Populate(DrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  const TextLayout& l = layout();
  Rect r = rt->rect();
  float scale = ctx.pixelScale();
  if (scale <= 0) return;
  // Font size 40 at scale 1.5 asks for 60-pixel glyphs; one that is 30 pixels wide then covers 20
  // local units.
  int pixelSize = static_cast<int>(std::lround(l.fontSize * scale));
  if (pixelSize <= 0) return;
  FontCache& fonts = Graphics::fonts();
  // A width of 0.2 at 60 pixels gives 3.6, rounded to 4. Thin outlines keep at least one pixel,
  // and the cap below stops at 12.
  int outline = outlineWidth > 0
                    ? std::max(1, static_cast<int>(std::lround(outlineWidth * 0.3f * pixelSize)))
                    : 0;
  outline = std::min(outline, 12);
  auto glyphQuad = [&](const TextItem& it, int outlinePx, Color c) {
    const CachedGlyph* g = fonts.Glyph(it.face, it.codepoint, pixelSize, outlinePx);
    if (!g) return;
    float x0 = r.x + it.pen.x + g->left / scale;
    float yTop = r.y + it.pen.y + g->top / scale;
    float w = g->width / scale, h = g->height / scale;
    Vector2 corners[4] = {{x0, yTop - h}, {x0, yTop}, {x0 + w, yTop}, {x0 + w, yTop - h}};
    ctx.Quad(g->texture, corners, g->uvMin, g->uvMax, c, true);
  };
  // A separate pass keeps one glyph's outline from covering its neighbour's face. The item's alpha
  // multiplies the outline's, so both fade together.
  if (outline > 0) {
    for (const TextItem& it : l.items) {
      if (!it.isSprite)
        glyphQuad(it, outline,
                  {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * it.color.a});
    }
  }
  const auto& inlineNames = Graphics::inlineSprites();
  for (const TextItem& it : l.items) {
    if (!it.isSprite) {
      glyphQuad(it, 0, it.color);
      continue;
    }
    if (it.spriteIndex < 0 || it.spriteIndex >= static_cast<int>(inlineNames.size())) continue;
    const Sprite* s = Graphics::GetSprite(inlineNames[static_cast<size_t>(it.spriteIndex)]);
    if (!s) continue;
    // The icon fills 95% of its advance and is centred in it: an advance of 46 gives a side of
    // 43.7 and 1.15 free on each side. It starts a little below the baseline.
    float side = it.advance * 0.95f;
    float x0 = r.x + it.pen.x + (it.advance - side) * 0.5f;
    float y0 = r.y + it.pen.y - l.descent * 0.55f;
    Vector2 corners[4] = {{x0, y0}, {x0, y0 + side}, {x0 + side, y0 + side}, {x0 + side, y0}};
    // Icons keep their own colours and take only the component's alpha, not that of a surrounding
    // colour tag.
    ctx.Quad(s->texture, corners, s->uvMin, s->uvMax, {1, 1, 1, color.a});
  }
}

}  // namespace platform
