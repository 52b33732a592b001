#pragma once
// The sprites every build has: colour emoji (products, characters, furniture, icons) and the
// procedural shapes (panels, buttons, bars, badges, coins, gems, stars, arrows, floors,
// counters, tables, chairs, shadows). Names are what configuration and code ask the atlas for.

#include <string>
#include <vector>

#include "platform/glyph_rasterizer.h"
#include "platform/sprite_atlas.h"

namespace platform {

struct EmojiArt {
  const char* name;
  const char* utf8;
};

const std::vector<EmojiArt>& EmojiCatalog();

// Emoji side in pixels inside the atlas; world sprites of emoji span one unit.
constexpr int kEmojiPixels = 144;

// Paints everything into `atlas` (not packed yet). Without a rasterizer each emoji becomes a
// flat placeholder disc, so names still resolve in logic tests.
void PaintDefaultArt(SpriteAtlas& atlas, GlyphRasterizer* rasterizer);
// Parts of PaintDefaultArt: the map kit of the themes (floors, walls, fences, counters, tables,
// benches, boards, the ground), particle sprites, and the character looks' clothes and pieces.
void PaintMapArt(SpriteAtlas& atlas);
void PaintEffectArt(SpriteAtlas& atlas);
void PaintCharacterArt(SpriteAtlas& atlas);

}  // namespace platform
