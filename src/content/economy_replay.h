#pragma once
// The designer's replay of a played purchase order on the economy model of one layout, with
// the content loaded as the content check loads it (`snackbar content replay`).

#include <optional>
#include <string>
#include <vector>

#include "content/economy_estimate.h"

// Loads the content as CheckContent does and replays `steps` on the estimate's model of the
// layout `layout` ("maps/our_town_4"), walking its floor's paths; none with `error` set when the
// content does not load or names no such layout.
std::optional<std::vector<ReplayPoint>> ReplayLayout(const std::string& layout,
                                                     const std::vector<ReplayStep>& steps,
                                                     std::string& error);
