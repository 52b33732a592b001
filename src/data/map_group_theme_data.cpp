/*
 * Completes the list of themes, puts the chosen one in front and converts the list to and from
 * save JSON. The order of the list carries meaning, so InitThemeData appends missing themes and
 * leaves the present ones where they are.
 */
#include "data/map_group_theme_data.h"

#include <algorithm>

void MapGroupThemeData::InitThemeData() {
  for (int t = 0; t < kThemeTypeCount; ++t) {
    if (!HasTheme(static_cast<ThemeType>(t))) themeDatas.push_back({static_cast<ThemeType>(t)});
  }
}

ThemeData* MapGroupThemeData::FindThemeData(ThemeType themeType) {
  int i = IndexOf(themeType);
  return i < 0 ? nullptr : &themeDatas[static_cast<size_t>(i)];
}

int MapGroupThemeData::IndexOf(ThemeType themeType) const {
  for (size_t i = 0; i < themeDatas.size(); ++i) {
    if (themeDatas[i].themeType == themeType) return static_cast<int>(i);
  }
  return -1;
}

void MapGroupThemeData::SetSelectTheme(ThemeType themeType) {
  isSelectTheme = true;
  int i = IndexOf(themeType);
  // Element i goes to index 0 and those before it shift up by one: [0, 1, 2] with theme 2 gives
  // [2, 0, 1]. A missing theme (-1) or one already in front leaves the order alone.
  if (i > 0) std::rotate(themeDatas.begin(), themeDatas.begin() + i, themeDatas.begin() + i + 1);
}

void to_json(SaveJsonValue& j, const ThemeData& v) {
  j = {{"themeType", static_cast<int>(v.themeType)}};
}

void from_json(const SaveJsonValue& j, ThemeData& v) {
  SaveJson::Read(j, "themeType", v.themeType);
}

void to_json(SaveJsonValue& j, const MapGroupThemeData& v) {
  j = {{"isSelectTheme", v.isSelectTheme}, {"themeDatas", v.themeDatas}};
}

void from_json(const SaveJsonValue& j, MapGroupThemeData& v) {
  SaveJson::Read(j, "isSelectTheme", v.isSelectTheme);
  SaveJson::Read(j, "themeDatas", v.themeDatas);
}
