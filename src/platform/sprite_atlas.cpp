#include "platform/sprite_atlas.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {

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
  int x = kPadding, y = kPadding, shelf = 0;
  auto newPage = [&] {
    pages_.emplace_back(kPageSize, kPageSize);
    x = kPadding, y = kPadding, shelf = 0;
  };
  if (pages_.empty()) newPage();
  for (Pending* p : order) {
    int w = std::min(p->image.width, kPageSize - 2 * kPadding);
    int h = std::min(p->image.height, kPageSize - 2 * kPadding);
    if (x + w + kPadding > kPageSize) {
      x = kPadding, y += shelf + kPadding, shelf = 0;
    }
    if (y + h + kPadding > kPageSize) newPage();
    PixelImage& page = pages_.back();
    page.Blit(p->image, x, y);
    Sprite s;
    s.name = p->name;
    s.rect = {x, y, w, h};
    s.pivot = p->options.pivot;
    s.pixelsPerUnit = p->options.pixelsPerUnit;
    s.border = p->options.border;
    float inv = 1.f / kPageSize;
    s.uvMin = {x * inv, y * inv};
    s.uvMax = {(x + w) * inv, (y + h) * inv};
    sprites_[p->name] = s;
    page_[p->name] = static_cast<int>(pages_.size()) - 1;
    x += w + kPadding;
    shelf = std::max(shelf, h);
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

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, sprite] : sprites_) out.push_back(name);
  return out;
}

}  // namespace platform
