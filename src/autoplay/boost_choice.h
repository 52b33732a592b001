#pragma once
// Which Boosts item the built-in player would take now. The free x2 is always worth taking;
// gems go to an item only when no perk line is left to save them for, and then to the
// strongest booster they pay (x5 revenue, x2 revenue, staff speed). A booster is not taken
// while it, or for revenue any revenue booster, is still running: its time would only stack.
// The gold pile is left alone, its worth being a few minutes of what the map already makes.

#include <optional>
#include <vector>

#include "progression/efficient_operation.h"

class LocalDataCustom;

// `gemsSpokenFor`: a perk line below its top still wants the gems.
std::optional<BuyType> BoostWorthTaking(const std::vector<ItemStats>& items,
                                        const LocalDataCustom& local, bool gemsSpokenFor);
