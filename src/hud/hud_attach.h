#pragma once
// The play scene's HUD and what flies into it: the HUD template on the scene's screen canvas,
// its feature buttons raising their popups' open channels, the reward fly-ins (coins into the
// gold counter, gems and the unlock reward into the gem counter), coins from every sale and
// collected tip pile, and the product lines' gem flies.

#include <string>

#include "ui/reward_fly.h"

namespace platform {
class GameObject;
}
class MainUI;

// Builds and wires the HUD under `canvas` (a screen canvas), inside a build scope.
MainUI* AttachHud(platform::GameObject* canvas);

// Flies a reward through the scene's fly-ins from `from` (an interface object, or one in the
// map) and calls `onComplete` when it lands; lands at once when the scene has no fly-ins.
RewardFly HudRewardFly();
