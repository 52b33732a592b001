#pragma once
// The three dressings a map group can be played in, and the saved order in which groups take
// them: group g is played in the theme of element g.

#include <vector>

enum class ThemeType : int { THEME_OUR_TOWN = 0, THEME_JAPAN = 1, THEME_NORWAY = 2 };
inline constexpr int kThemeTypeCount = 3;

using ThemeOrder = std::vector<ThemeType>;
