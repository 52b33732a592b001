#pragma once
// The theme choice screen of a fresh save: one card per theme over a sky, each unfolding to
// the theme's maps with a start and a close button.

#include <vector>

#include "platform/math.h"

class ThemeElement;

namespace platform {
class GameObject;
}

struct ThemeSelectScreen {
  platform::GameObject* root = nullptr;  // hidden until the load driver shows it
  std::vector<ThemeElement*> cards;      // in ThemeType order
};

// Builds the screen under `canvas` (inactive).
ThemeSelectScreen BuildThemeSelectScreen(platform::GameObject* canvas);

// The sky of the theme choice and of the loading screens.
inline constexpr platform::Color kThemeSky = platform::Color::FromBytes(0xBF, 0xE4, 0xFA);

// A sky of faint drifting stars with a few clouds, the backdrop of the theme choice and of
// the loading screens.
void AddSkyBackdrop(platform::GameObject* parent);
