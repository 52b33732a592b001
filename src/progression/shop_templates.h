#pragma once
// Interface templates of the shop ("ShopUI": the day's ad offers and the piggy bank's panel) and
// of the short-of-gems window ("InsufficientGemsUI"), and their place in the play scene.

#include "ui/reward_fly.h"

namespace platform {
class GameObject;
}
class ShopUI;

inline constexpr const char* kShopUITemplate = "ShopUI";
inline constexpr const char* kInsufficientGemsUITemplate = "InsufficientGemsUI";
// Raising it opens the shop.
inline constexpr const char* kOpenShopChannel = "Open shop";

void RegisterShopTemplates();
// Instantiates the shop and the short-of-gems window above it under `canvas` (a screen canvas);
// the offers' gems fly in with `gemFly`.
ShopUI* AttachShop(platform::GameObject* canvas, RewardFly gemFly);
