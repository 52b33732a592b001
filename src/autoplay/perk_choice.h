#pragma once
// Which merchandise perks the built-in player would buy with its gems now: every open line below
// its top level whose next level the gems pay, cheapest first (the earlier line on a tie), so
// the gems go into many small steps rather than one far line.

#include <vector>

#include "data/upgrade_merchandise_data.h"

class LocalDataCustom;
class MapManager;

std::vector<UpgradeMerchandiseType> AffordablePerks(const MapManager& catalogue,
                                                    const LocalDataCustom& local);

// Whether a perk line is still below its top level, open or waiting for the line before.
bool PerksLeft(const MapManager& catalogue, const LocalDataCustom& local);
