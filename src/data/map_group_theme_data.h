#pragma once
// The chosen starting theme and the order in which map groups take the themes: group g is
// played in the theme of element g.

#include <vector>

#include "data/save_json.h"

enum class ThemeType : int { THEME_OUR_TOWN = 0, THEME_JAPAN = 1, THEME_NORWAY = 2 };
inline constexpr int kThemeTypeCount = 3;

struct ThemeData {
  ThemeType themeType = ThemeType::THEME_OUR_TOWN;

  bool operator==(const ThemeData&) const = default;
};

struct MapGroupThemeData {
  bool isSelectTheme = false;  // the player has chosen a starting theme
  std::vector<ThemeData> themeDatas;

  bool IsSelectTheme() const { return isSelectTheme; }
  int ThemeCount() const { return static_cast<int>(themeDatas.size()); }
  // Appends every theme not in the list yet, in ascending order.
  void InitThemeData();
  bool HasTheme(ThemeType themeType) const { return IndexOf(themeType) >= 0; }
  ThemeData* FindThemeData(ThemeType themeType);
  int IndexOf(ThemeType themeType) const;
  ThemeData& GetThemeData(int index) { return themeDatas[static_cast<size_t>(index)]; }
  // Moves that theme to the front, keeping the others in their order.
  void SetSelectTheme(ThemeType themeType);

  bool operator==(const MapGroupThemeData&) const = default;
};

void to_json(SaveJsonValue& j, const ThemeData& v);
void from_json(const SaveJsonValue& j, ThemeData& v);
void to_json(SaveJsonValue& j, const MapGroupThemeData& v);
void from_json(const SaveJsonValue& j, MapGroupThemeData& v);
