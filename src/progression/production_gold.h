#pragma once
// Gold the open machines of the current map make in a number of minutes of steady work: for
// each unlocked machine, its line's revenue per sale over its cooking time (keeping the
// fraction), times 60, the minutes and the line's offline share, each step rounding. Several
// machines of one line each count. Before boosters and merchandise rates; zero with no map
// bound or for no time.

#include "values/number.h"

Number ProductionGold(float minutes);
