#include "platform/sprite_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {
namespace {

// Linear filtering at a sprite's outer edge also reads the texel beside it. A copy of the edge
// there keeps opaque art (floor tiles) from fading into the page's clear padding where an edge
// falls between screen pixels, which shows as thin seams where tiles meet. One texel a side
// leaves the neighbours' copies apart (the padding is two).
void CopyEdgesOutward(PixelImage& page, int x, int y, int w, int h) {
  for (int i = 0; i < w; ++i) {
    page.Set(x + i, y - 1, page.Get(x + i, y));
    page.Set(x + i, y + h, page.Get(x + i, y + h - 1));
  }
  for (int j = -1; j <= h; ++j) {
    page.Set(x - 1, y + j, page.Get(x, y + j));
    page.Set(x + w, y + j, page.Get(x + w - 1, y + j));
  }
}

}  // namespace

void SpriteAtlas::Add(const std::string& name, PixelImage image, SpriteOptions options) {
  std::erase_if(pending_, [&](const Pending& p) { return p.name == name; });
  image.BleedEdges(2);
  pending_.push_back({name, std::move(image), options});
}

void SpriteAtlas::Pack() {
  std::vector<Pending*> order;
  for (auto& p : pending_) order.push_back(&p);
  // Tallest first keeps the shelves tight.
  std::stable_sort(order.begin(), order.end(), [](const Pending* a, const Pending* b) {
    return a->image.height > b->image.height;
  });
  struct Place {
    const Pending* picture;
    int page, x, y, w, h;
  };
  std::vector<Place> places;
  std::vector<int> heights;  // rows each new page uses
  int x = kPadding, y = kPadding, shelf = 0;
  auto newPage = [&] {
    heights.push_back(0);
    x = kPadding, y = kPadding, shelf = 0;
  };
  newPage();
  for (const Pending* p : order) {
    int w = std::min(p->image.width, kPageSize - 2 * kPadding);
    int h = std::min(p->image.height, kPageSize - 2 * kPadding);
    if (x + w + kPadding > kPageSize) {
      x = kPadding, y += shelf + kPadding, shelf = 0;
    }
    if (y + h + kPadding > kPageSize) newPage();
    places.push_back({p, static_cast<int>(heights.size()) - 1, x, y, w, h});
    heights.back() = std::max(heights.back(), y + h + kPadding);
    x += w + kPadding;
    shelf = std::max(shelf, h);
  }
  // Each Pack fills pages of its own; a page is only as tall as its shelves, so a nearly
  // empty last page costs little to make and to upload.
  const int firstPage = static_cast<int>(pages_.size());
  for (int h : heights) pages_.emplace_back(kPageSize, std::max(h, 1));
  for (const Place& place : places) {
    const int pageIndex = firstPage + place.page;
    PixelImage& page = pages_[static_cast<size_t>(pageIndex)];
    page.Blit(place.picture->image, place.x, place.y);
    CopyEdgesOutward(page, place.x, place.y, place.w, place.h);
    Sprite s;
    s.name = place.picture->name;
    s.rect = {place.x, place.y, place.w, place.h};
    s.pivot = place.picture->options.pivot;
    s.pixelsPerUnit = place.picture->options.pixelsPerUnit;
    s.border = place.picture->options.border;
    const float u = 1.f / page.width, v = 1.f / page.height;
    s.uvMin = {place.x * u, place.y * v};
    s.uvMax = {(place.x + place.w) * u, (place.y + place.h) * v};
    sprites_[s.name] = s;
    page_[s.name] = pageIndex;
  }
  pending_.clear();
}

void SpriteAtlas::Upload(RenderDevice& device) {
  std::vector<TextureId> ids;
  for (const PixelImage& page : pages_) {
    TextureId id = device.CreateTexture(page.width, page.height);
    device.UpdateTexture(id, {0, 0, page.width, page.height}, page.rgba.data(), page.width * 4);
    ids.push_back(id);
  }
  for (auto& [name, sprite] : sprites_) sprite.texture = ids.at(static_cast<size_t>(page_[name]));
}

const Sprite* SpriteAtlas::Get(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

float SpriteAtlas::AlphaAt(const Sprite& sprite, float x, float y) const {
  if (Get(sprite.name) != &sprite) return 1;
  const auto page = page_.find(sprite.name);
  if (page == page_.end() || sprite.rect.empty()) return 1;
  const int px = std::clamp(static_cast<int>(std::floor(x)), 0, sprite.rect.width - 1);
  const int py = std::clamp(static_cast<int>(std::floor(y)), 0, sprite.rect.height - 1);
  const PixelImage& pixels = pages_[static_cast<size_t>(page->second)];
  return pixels.Get(sprite.rect.x + px, sprite.rect.y + py).a / 255.f;
}

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, sprite] : sprites_) out.push_back(name);
  return out;
}

}  // namespace platform
