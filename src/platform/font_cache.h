#pragma once
// Glyph metrics for layout and glyph bitmaps for drawing. Layout works in units of font size
// (metrics measured once at a fixed size and scaled), so a text wraps the same way at every
// window size; bitmaps are made at the exact pixel size they are drawn at, so text stays crisp.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/glyph_rasterizer.h"
#include "platform/render_device.h"

namespace platform {

struct CachedGlyph {
  TextureId texture = 0;
  Vector2 uvMin, uvMax;
  int width = 0, height = 0;  // pixels
  int left = 0, top = 0;      // from the pen, top above the baseline
};

class FontCache {
 public:
  static constexpr int kMetricSize = 64;
  static constexpr int kMaxPixelSize = 240;
  static constexpr int kPageSize = 1024;

  // Both may be null: metrics then come from a fixed proportional model.
  FontCache(GlyphRasterizer* rasterizer, RenderDevice* device);

  // Per unit of font size.
  FontLineMetrics LineMetrics(FontFace face);
  float Advance(FontFace face, uint32_t codepoint);
  float Kerning(FontFace face, uint32_t left, uint32_t right);

  // Null for blank glyphs (space) and when nothing can rasterize.
  const CachedGlyph* Glyph(FontFace face, uint32_t codepoint, int pixelSize, int outline);
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    TextureId texture = 0;
    int x = 1, y = 1, shelf = 0;
  };
  FontFace Resolve(FontFace face, uint32_t codepoint);
  bool Place(int w, int h, int& page, int& x, int& y);

  GlyphRasterizer* rasterizer_;
  RenderDevice* device_;
  std::vector<Page> pages_;
  FontLineMetrics metrics_[kFontFaceCount];
  bool metricsKnown_[kFontFaceCount] = {false, false};
  std::unordered_map<uint64_t, float> advances_;
  std::unordered_map<uint64_t, float> kerning_;
  std::unordered_map<uint64_t, CachedGlyph> glyphs_;
  std::unordered_map<uint64_t, bool> blank_;
};

}  // namespace platform
