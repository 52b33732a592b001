#include "platform/sprite_sources.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, std::string, std::less<>>& Sources() {
  static std::map<std::string, std::string, std::less<>> sources;
  return sources;
}

// The game's content names a few hundred sprites; the bound keeps a tool that reads endless
// generated content (the fuzz harness) from growing without end.
constexpr size_t kMaxSources = 1 << 16;

}  // namespace

void NoteSpriteSource(std::string_view sprite, std::string where) {
  if (sprite.empty() || Sources().size() >= kMaxSources) return;
  Sources().try_emplace(std::string(sprite), std::move(where));
}

std::string SpriteSource(std::string_view sprite) {
  auto it = Sources().find(sprite);
  return it == Sources().end() ? std::string() : it->second;
}

}  // namespace platform
