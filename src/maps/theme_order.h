#pragma once
// The saved theme order as the catalogue's lookups take it.

#include "data/map_group_theme_data.h"
#include "maps/theme_type.h"

inline ThemeOrder ThemeOrderOf(const MapGroupThemeData& data) {
  ThemeOrder order;
  order.reserve(data.themeDatas.size());
  for (const ThemeData& theme : data.themeDatas) order.push_back(theme.themeType);
  return order;
}
