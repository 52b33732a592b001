#pragma once
// Sprites by name, packed into a few large pages so most of a frame draws from one texture.
// Pictures are added, packed once, then uploaded to whichever device is current; packing is
// independent of the device so a test can re-upload without repainting.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite.h"

namespace platform {

struct SpriteOptions {
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
};

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPadding = 2;

  // A later picture with the same name replaces the earlier one.
  void Add(const std::string& name, PixelImage image, SpriteOptions options = {});
  // Shelf-packs every picture added since the last Pack into pages of their own (drops the
  // separate pictures). Pages are kPageSize wide and only as tall as they are filled.
  void Pack();
  // Creates the page textures on `device`; sprites then carry their texture ids.
  void Upload(RenderDevice& device);

  // Null for an unknown name.
  const Sprite* Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Get(name) != nullptr; }
  // The opacity (0..1) of `sprite`'s pixel at (x, y), in its pixels from its top-left, clamped
  // to the sprite; 1 for a sprite that is not one of this atlas's (it has no pixels to read).
  float AlphaAt(const Sprite& sprite, float x, float y) const;
  std::vector<std::string> Names() const;
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const PixelImage& page(int index) const { return pages_.at(static_cast<size_t>(index)); }

 private:
  struct Pending {
    std::string name;
    PixelImage image;
    SpriteOptions options;
  };
  std::vector<Pending> pending_;
  std::vector<PixelImage> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, int, std::less<>> page_;
};

}  // namespace platform
