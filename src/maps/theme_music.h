#pragma once
// The play scene's background tracks for the theme that dresses the map, in the order the
// remote music index counts them: the theme's own loop first (the default index 0), then the
// other themes' loops, so every index the experiment may send still plays a track.

#include <string>
#include <vector>

#include "maps/theme_type.h"

class AudioPlayEventChannel;

// The music channel of a theme's own loop ("Music Our Town", "Music Japan", "Music Norway");
// the sound manager's content binds each to its clip.
std::string ThemeMusicChannel(ThemeType theme);

std::vector<AudioPlayEventChannel*> ThemeMusic(ThemeType theme);
