/*
 * Measures glyphs for layout and packs their bitmaps into texture pages for drawing. Metrics are
 * taken once at kMetricSize and divided by it, then kept per face and character. Glyph goes from
 * cache lookup to rasterizing, to a place on a page, to the texture upload. Entries are never
 * dropped, so memory grows with the number of sizes and outlines used.
 */
#include "platform/font_cache.h"

#include <algorithm>

namespace platform {
namespace {
// Packs face, outline, size and code point into separate bit fields: face value 1, outline 2, size
// 24 and 'A' give 0x0102001800000041.
uint64_t Key(FontFace face, uint32_t cp, int size = 0, int outline = 0) {
  return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(outline & 0xFF) << 48) |
         (static_cast<uint64_t>(size & 0xFFFF) << 32) | cp;
}

// Rough proportions of a sans face, so layout behaves sensibly without a font.
float ModelAdvance(uint32_t cp) {
  if (cp == ' ') return 0.32f;
  if (cp == 'i' || cp == 'l' || cp == '.' || cp == ',' || cp == '!') return 0.28f;
  if (cp == 'm' || cp == 'w' || cp == 'M' || cp == 'W') return 0.86f;
  if (cp >= 'A' && cp <= 'Z') return 0.68f;
  return 0.56f;
}
}  // namespace

FontCache::FontCache(GlyphRasterizer* rasterizer, RenderDevice* device)
    : rasterizer_(rasterizer), device_(device) {}

FontFace FontCache::Resolve(FontFace face, uint32_t cp) {
  if (!rasterizer_) return face;
  if (rasterizer_->HasFace(face) && rasterizer_->HasGlyph(face, cp)) return face;
  return FontFace::Regular;
}

FontLineMetrics FontCache::LineMetrics(FontFace face) {
  int i = static_cast<int>(face);
  if (!metricsKnown_[i]) {
    FontLineMetrics m;
    if (rasterizer_ && rasterizer_->HasFace(face)) {
      FontLineMetrics px = rasterizer_->LineMetrics(face, kMetricSize);
      m = {px.ascent / kMetricSize, px.descent / kMetricSize, px.lineHeight / kMetricSize};
    }
    // Stored even when nothing could be measured, so the defaults then stay for the life of the
    // cache.
    metrics_[i] = m;
    metricsKnown_[i] = true;
  }
  return metrics_[i];
}

float FontCache::Advance(FontFace face, uint32_t cp) {
  uint64_t k = Key(face, cp);
  auto it = advances_.find(k);
  if (it != advances_.end()) return it->second;
  float a = ModelAdvance(cp);
  if (rasterizer_ && rasterizer_->HasFace(face)) {
    // A glyph missing from this face is measured in Regular, but the result is kept under the face
    // asked for.
    a = rasterizer_->Advance(Resolve(face, cp), cp, kMetricSize) / kMetricSize;
  }
  advances_[k] = a;
  return a;
}

float FontCache::Kerning(FontFace face, uint32_t left, uint32_t right) {
  if (!rasterizer_ || !rasterizer_->HasFace(face) || left > 0xFFFF || right > 0xFFFF) return 0;
  uint64_t k = (static_cast<uint64_t>(face) << 40) | (static_cast<uint64_t>(left) << 20) | right;
  auto it = kerning_.find(k);
  if (it != kerning_.end()) return it->second;
  float v = rasterizer_->Kerning(face, left, right, kMetricSize) / kMetricSize;
  kerning_[k] = v;
  return v;
}

// Fills pages in rows, with a one-pixel gap around glyphs. A 30 by 40 glyph at (1, 1) moves the
// next to x = 32; if 40 is the tallest in the row, the next row starts at y = 42. Only the last
// page is tried.
bool FontCache::Place(int w, int h, int& page, int& x, int& y) {
  if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
  auto fits = [&](Page& p) {
    if (p.x + w + 1 > kPageSize) p.x = 1, p.y += p.shelf + 1, p.shelf = 0;
    return p.y + h + 1 <= kPageSize;
  };
  if (pages_.empty() || !fits(pages_.back())) {
    Page p;
    p.texture = device_->CreateTexture(kPageSize, kPageSize);
    pages_.push_back(p);
  }
  Page& p = pages_.back();
  page = static_cast<int>(pages_.size()) - 1;
  x = p.x, y = p.y;
  p.x += w + 1;
  p.shelf = std::max(p.shelf, h);
  return true;
}

const CachedGlyph* FontCache::Glyph(FontFace face, uint32_t cp, int pixelSize, int outline) {
  if (!rasterizer_ || !device_ || pixelSize <= 0) return nullptr;
  face = Resolve(face, cp);
  // Clamped before the key is made, so all larger sizes share one entry and get the 240-pixel
  // bitmap.
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  uint64_t k = Key(face, cp, pixelSize, outline);
  if (auto it = glyphs_.find(k); it != glyphs_.end()) return &it->second;
  if (blank_.count(k)) return nullptr;
  GlyphBitmap bmp;
  if (!rasterizer_->Rasterize(face, cp, pixelSize, outline, bmp) || bmp.image.empty()) {
    // Remembered so that a blank or failed glyph isn't rasterized again at each draw.
    blank_[k] = true;
    return nullptr;
  }
  int page, x, y;
  if (!Place(bmp.image.width, bmp.image.height, page, x, y)) {
    blank_[k] = true;
    return nullptr;
  }
  device_->UpdateTexture(pages_[page].texture, {x, y, bmp.image.width, bmp.image.height},
                         bmp.image.rgba.data(), bmp.image.width * 4);
  CachedGlyph g;
  g.texture = pages_[page].texture;
  float inv = 1.f / kPageSize;
  g.uvMin = {x * inv, y * inv};
  g.uvMax = {(x + bmp.image.width) * inv, (y + bmp.image.height) * inv};
  g.width = bmp.image.width, g.height = bmp.image.height;
  g.left = bmp.left, g.top = bmp.top;
  // The pointer stays good as more glyphs are added: unordered_map doesn't move its elements when
  // it grows.
  return &(glyphs_[k] = g);
}

}  // namespace platform
