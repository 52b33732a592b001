#pragma once
// Interface templates of the Boosts window, its item rows and the booster announcement, and
// the items the window sells.

#include <vector>

#include "progression/efficient_operation.h"

namespace platform {
class GameObject;
}

inline constexpr const char* kEfficientOperationTemplate = "EfficientOperationUI";
inline constexpr const char* kItemElementTemplate = "ItemElement";
inline constexpr const char* kGlobalBuffIntroTemplate = "GlobalBuffIntroUI";

// Raising it opens the Boosts window (the HUD's Boosts button).
inline constexpr const char* kOpenEfficientOperationChannel = "Open efficient operation";

// The items on sale, in the window's order.
const std::vector<ItemStats>& EfficiencyItems();

void RegisterEfficientOperationTemplates();

// The Boosts window and, over every window, the booster announcement, under `canvas`.
void AttachEfficientOperation(platform::GameObject* canvas);
