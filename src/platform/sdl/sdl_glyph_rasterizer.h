#pragma once
// GlyphRasterizer on SDL_ttf: DejaVu Sans (regular and bold) for text, Noto Color Emoji for
// the emoji art.

#include <map>
#include <string>
#include <tuple>

#include <SDL2/SDL_ttf.h>

#include "platform/glyph_rasterizer.h"

namespace platform::sdl {

class SdlGlyphRasterizer : public GlyphRasterizer {
 public:
  // Finds the fonts (see FindFontFile); a missing font is logged and its face left out.
  explicit SdlGlyphRasterizer(const std::string& fontDir);
  ~SdlGlyphRasterizer() override;

  bool HasFace(FontFace face) const override;
  FontLineMetrics LineMetrics(FontFace face, int pixelSize) override;
  bool HasGlyph(FontFace face, uint32_t codepoint) override;
  float Advance(FontFace face, uint32_t codepoint, int pixelSize) override;
  float Kerning(FontFace face, uint32_t left, uint32_t right, int pixelSize) override;
  bool Rasterize(FontFace face, uint32_t codepoint, int pixelSize, int outline,
                 GlyphBitmap& out) override;
  bool RasterizeEmoji(const std::string& utf8, PixelImage& out) override;

 private:
  TTF_Font* Face(FontFace face, int pixelSize, int outline);

  bool ttf_ = false;
  TTF_Font* faces_[kFontFaceCount] = {nullptr, nullptr};  // probes for glyph coverage
  std::string paths_[kFontFaceCount];
  std::map<std::tuple<int, int, int>, TTF_Font*> sized_;
  TTF_Font* emoji_ = nullptr;
};

}  // namespace platform::sdl
