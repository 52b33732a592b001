#pragma once
// Which content file and field named each sprite ("maps/x.json: floorTiles[2].bodySprite"), so
// the missing-sprite warning can say where to fix it. Content readers note them as they read;
// the first field to name a sprite is kept, for the whole process.

#include <string>
#include <string_view>

namespace platform {

void NoteSpriteSource(std::string_view sprite, std::string where);
// Empty when no content named the sprite (the code did).
std::string SpriteSource(std::string_view sprite);

}  // namespace platform
