/*
 * Turns characters into pixel images with SDL_ttf, for text in two faces and for emoji. The
 * constructor finds the font files and opens one probe per face, which answers coverage questions;
 * measuring and drawing go through Face, which opens and keeps a separate font for each size and
 * outline. Rendered surfaces pass through SurfaceToImage, and text glyphs are then cropped to
 * their ink and given offsets from the pen. A font that cannot be opened leads to fallback values
 * or a false result, not an error.
 */
#include "platform/sdl/sdl_glyph_rasterizer.h"

#include <algorithm>

#include "platform/log.h"

namespace platform::sdl {
namespace {

// Noto Color Emoji is a bitmap font with one strike; SDL_ttf only renders it at that size.
constexpr int kEmojiStrike = 109;

bool SurfaceToImage(SDL_Surface* s, PixelImage& out) {
  if (!s) return false;
  // One fixed byte order, whatever format the font library produced, lets the rows be copied as
  // they are.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  out = PixelImage(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // A surface row may be padded beyond width * 4 bytes, so rows start at multiples of pitch here
    // but are packed tightly in the image.
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, out.rgba.begin() + static_cast<long>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

SdlGlyphRasterizer::SdlGlyphRasterizer(const std::string& fontDir) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  ttf_ = true;
  const char* files[kFontFaceCount] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
  for (int i = 0; i < kFontFaceCount; ++i) {
    std::string path = FindFontFile(files[i], fontDir);
    if (path.empty()) {
      Log::Warning(std::string("font ") + files[i] +
                   " not found; install fonts-dejavu-core or set SNACKBAR_FONT_DIR");
      continue;
    }
    faces_[i] = TTF_OpenFont(path.c_str(), 32);
    // The path is kept only when the font really opened, so Face treats a damaged file just like a
    // missing one.
    if (faces_[i]) paths_[i] = path;
  }
  if (!faces_[1] && faces_[0]) Log::Info("bold text falls back to the regular face");
  std::string emoji = FindFontFile("NotoColorEmoji.ttf", fontDir);
  if (emoji.empty()) {
    Log::Warning(
        "NotoColorEmoji.ttf not found; emoji sprites become placeholders (install "
        "fonts-noto-color-emoji)");
  } else {
    emoji_ = TTF_OpenFont(emoji.c_str(), kEmojiStrike);
  }
}

SdlGlyphRasterizer::~SdlGlyphRasterizer() {
  for (TTF_Font* f : faces_) {
    if (f) TTF_CloseFont(f);
  }
  // Entries can be null, because failed opens are remembered too. All fonts are closed before
  // TTF_Quit shuts the library down.
  for (auto& [key, f] : sized_) {
    if (f) TTF_CloseFont(f);
  }
  if (emoji_) TTF_CloseFont(emoji_);
  if (ttf_) TTF_Quit();
}

bool SdlGlyphRasterizer::HasFace(FontFace face) const {
  return faces_[static_cast<int>(face)] != nullptr;
}

TTF_Font* SdlGlyphRasterizer::Face(FontFace face, int pixelSize, int outline) {
  int i = static_cast<int>(face);
  // A bold request without a bold font becomes a regular one, and the changed index goes into the
  // key, so both requests share one font object.
  if (paths_[i].empty()) i = 0;
  if (paths_[i].empty()) return nullptr;
  // One font object per size and outline: changing either on a font drops its glyph cache.
  auto key = std::make_tuple(i, pixelSize, outline);
  auto it = sized_.find(key);
  if (it != sized_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(paths_[i].c_str(), pixelSize);
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(f, outline);
  }
  // A null is stored as well, so a size that failed to open is not tried again on each call.
  sized_[key] = f;
  return f;
}

FontLineMetrics SdlGlyphRasterizer::LineMetrics(FontFace face, int pixelSize) {
  TTF_Font* f = Face(face, pixelSize, 0);
  if (!f) return {};
  // SDL_ttf reports the descent as a negative number below the baseline; negating it gives a
  // positive distance, -8 becoming 8.
  return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
          static_cast<float>(TTF_FontLineSkip(f))};
}

bool SdlGlyphRasterizer::HasGlyph(FontFace face, uint32_t cp) {
  // Asks the probe of exactly this face, without Face's fallback: with no bold font this says
  // false for bold, though a bold glyph would still be drawn from the regular one.
  TTF_Font* f = faces_[static_cast<int>(face)];
  return f && TTF_GlyphIsProvided32(f, cp) != 0;
}

float SdlGlyphRasterizer::Advance(FontFace face, uint32_t cp, int pixelSize) {
  TTF_Font* f = Face(face, pixelSize, 0);
  int minx, maxx, miny, maxy, advance = 0;
  if (!f || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0)
    return pixelSize * 0.5f;
  return static_cast<float>(advance);
}

float SdlGlyphRasterizer::Kerning(FontFace face, uint32_t left, uint32_t right, int pixelSize) {
  TTF_Font* f = Face(face, pixelSize, 0);
  return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, left, right)) : 0.f;
}

bool SdlGlyphRasterizer::Rasterize(FontFace face, uint32_t cp, int pixelSize, int outline,
                                   GlyphBitmap& out) {
  // The space and the no-break space have no ink, so there is no image to make; their width comes
  // from Advance.
  if (cp == ' ' || cp == 0x00A0) return false;
  TTF_Font* f = Face(face, pixelSize, outline);
  if (!f) return false;
  int minx = 0, maxx, miny, maxy, advance;
  TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance);
  int ascent = TTF_FontAscent(f);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
  PixelImage full;
  bool ok = SurfaceToImage(s, full);
  if (s) SDL_FreeSurface(s);
  if (!ok) return false;
  // Finds the box of pixels with some alpha. The cropped offset b is needed below to place the
  // image relative to the pen.
  RectInt b = full.OpaqueBounds(0);
  if (b.empty()) return false;
  out.image = full.Cropped(b.x, b.y, b.width, b.height);
  // The rendered line box starts at the pen, or left of it when the glyph does. An outlined
  // glyph is drawn from the face's own left and top, so it sits `outline` pixels right of and
  // below where it belongs (measured against the plain face); undo that here.
  out.left = std::min(0, minx) + b.x - outline;
  out.top = ascent - outline - b.y;
  out.advance = static_cast<float>(advance);
  // The glyph's shape lives in alpha alone. Plain white in every pixel, the empty ones included,
  // keeps dark fringes out when the image is filtered and tinted.
  for (size_t i = 0; i < out.image.rgba.size(); i += 4) {
    out.image.rgba[i] = out.image.rgba[i + 1] = out.image.rgba[i + 2] = 255;
  }
  return true;
}

bool SdlGlyphRasterizer::RasterizeEmoji(const std::string& utf8, PixelImage& out) {
  if (!emoji_) return false;
  size_t i = 0;
  uint32_t first = DecodeUtf8(utf8, i);
  // Just the first code point is checked, while the whole string is rendered, so a sequence is
  // accepted on the strength of its first character.
  if (!TTF_GlyphIsProvided32(emoji_, first)) return false;
  SDL_Surface* s = TTF_RenderUTF8_Blended(emoji_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  bool ok = SurfaceToImage(s, out);
  if (s) SDL_FreeSurface(s);
  return ok && !out.empty();
}

}  // namespace platform::sdl
