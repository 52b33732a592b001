#pragma once
// The three dressings a map group can be played in, and the saved order in which groups take
// them: group g is played in the theme of element g.

#include <vector>

// ThemeType belongs to the saved theme data; it is declared here only while that record is
// absent from the build, with the same values.
#if __has_include("data/map_group_theme_data.h")
#include "data/map_group_theme_data.h"
#else
enum class ThemeType : int { THEME_OUR_TOWN = 0, THEME_JAPAN = 1, THEME_NORWAY = 2 };
inline constexpr int kThemeTypeCount = 3;
#endif

using ThemeOrder = std::vector<ThemeType>;
