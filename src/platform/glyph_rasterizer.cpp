/*
 * Locates font files on disk and turns UTF-8 text into code points. The two functions share no
 * state. FindFontFile() builds an ordered list of folders and returns the first match, while
 * DecodeUtf8() is meant to be called in a loop, its index moving on with each call.
 */
#include "platform/glyph_rasterizer.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::string FindFontFile(const std::string& fileName, const std::string& overrideDir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> dirs;
  if (const char* env = std::getenv("SNACKBAR_FONT_DIR")) dirs.emplace_back(env);
  if (!overrideDir.empty()) dirs.emplace_back(overrideDir);
  if (const char* home = std::getenv("HOME")) {
    dirs.push_back(fs::path(home) / ".local/share/fonts");
    dirs.push_back(fs::path(home) / ".fonts");
  }
  dirs.emplace_back("/usr/local/share/fonts");
  dirs.emplace_back("/usr/share/fonts");
  std::error_code ec;
  for (const fs::path& dir : dirs) {
    // The folder itself is tried before its tree is walked, so a file at the top wins over one
    // with the same name deeper down. The error_code overloads report an unreadable folder instead
    // of throwing.
    if (fs::is_regular_file(dir / fileName, ec)) return (dir / fileName).string();
    if (!fs::is_directory(dir, ec)) continue;
    for (fs::recursive_directory_iterator
             it(dir, fs::directory_options::skip_permission_denied, ec),
         end;
         it != end; it.increment(ec)) {
      if (ec) break;
      if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
    }
  }
  return {};
}

uint32_t DecodeUtf8(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  // The bounds test comes first, so a sequence cut off by the end of the string is not read past
  // it.
  auto cont = [&](size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  if (c < 0x80) {
    ++i;
    return c;
  }
  if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
    uint32_t cp = ((c & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
    i += 2;
    return cp;
  }
  // The lead byte gives the top 4 bits and each continuation byte 6 more: E2 82 AC gives 0x2000 |
  // 0x80 | 0x2C = U+20AC.
  if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
    uint32_t cp = ((c & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
    i += 3;
    return cp;
  }
  if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
    uint32_t cp = ((c & 0x07u) << 18) | ((byte(i + 1) & 0x3Fu) << 12) |
                  ((byte(i + 2) & 0x3Fu) << 6) | (byte(i + 3) & 0x3Fu);
    i += 4;
    return cp;
  }
  // Only one byte is consumed, so a caller's loop still moves forward and decoding resumes at the
  // very next byte.
  ++i;
  return 0xFFFD;
}

}  // namespace platform
