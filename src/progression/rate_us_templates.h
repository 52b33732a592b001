#pragma once
// The rating prompt's window. The game's page comes from the designer's asset "Rate us
// settings" (field storeUrl).

namespace platform {
class GameObject;
}
class RateUsUI;

inline constexpr const char* kRateUsSettings = "Rate us settings";

// The window under `parent` (a screen canvas), in the scene being built.
RateUsUI* BuildRateUsUI(platform::GameObject* parent);
