#pragma once
// The map's dishes on the loading screens: which products a map sells and the row that shows
// them in place of the screens' placeholder icon.

#include <string>
#include <vector>

#include "platform/game_object.h"

struct MapStats;

// The icons of the map's products, in line order.
std::vector<std::string> MapDishes(const MapStats& map);

// Puts `dishes` where the screen's child "Icon" stands: one dish in the icon itself, more in a
// row ("Dishes") as wide as the screen's text at most. Nothing changes without the child or
// the dishes.
void ShowDishes(platform::GameObject* screen, const std::vector<std::string>& dishes);
