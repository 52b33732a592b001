#pragma once
// Turns characters into pixels. The SDL backend implements it with SDL_ttf; without one (logic
// tests) text still lays out with fixed metrics and emoji sprites get plain placeholders.

#include <cstdint>
#include <string>

#include "platform/pixel_image.h"

namespace platform {

enum class FontFace { Regular = 0, Bold = 1 };
constexpr int kFontFaceCount = 2;

struct GlyphBitmap {
  PixelImage image;  // white, coverage in alpha
  int left = 0;      // image left edge relative to the pen
  int top = 0;       // image top edge above the baseline
  float advance = 0;
};

struct FontLineMetrics {
  float ascent = 0.8f;   // above the baseline
  float descent = 0.2f;  // below the baseline, positive
  float lineHeight = 1.17f;
};

class GlyphRasterizer {
 public:
  virtual ~GlyphRasterizer() = default;

  virtual bool HasFace(FontFace face) const = 0;
  // Metrics in pixels at `pixelSize`.
  virtual FontLineMetrics LineMetrics(FontFace face, int pixelSize) = 0;
  virtual bool HasGlyph(FontFace face, uint32_t codepoint) = 0;
  virtual float Advance(FontFace face, uint32_t codepoint, int pixelSize) = 0;
  virtual float Kerning(FontFace face, uint32_t left, uint32_t right, int pixelSize) = 0;
  // `outline` > 0 gives the glyph grown by that many pixels (drawn behind the face).
  virtual bool Rasterize(FontFace face, uint32_t codepoint, int pixelSize, int outline,
                         GlyphBitmap& out) = 0;
  // A colour emoji (one grapheme, UTF-8) at the font's native strike; false when missing.
  virtual bool RasterizeEmoji(const std::string& utf8, PixelImage& out) = 0;
};

// Finds a font file by name: the folder in SNACKBAR_FONT_DIR first, then `overrideDir`, then
// the usual system font folders (searched recursively). Empty when not found.
std::string FindFontFile(const std::string& fileName, const std::string& overrideDir = "");

// Decodes one UTF-8 sequence at `i` and advances `i`; invalid bytes decode as U+FFFD.
uint32_t DecodeUtf8(const std::string& text, size_t& i);

}  // namespace platform
