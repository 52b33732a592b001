#pragma once
// The fly-in of a reward (gems, the unlock reward marker) from where it was earned to its
// counter. The reward is granted when the fly lands; a line without a fly effect installed
// lands it at once.

#include <functional>
#include <string>

#include "ui/magnet_type.h"

namespace platform {
class GameObject;
}

using RewardFly = std::function<void(MagnetType type, const std::string& text,
                                     platform::GameObject* from, std::function<void()> onComplete)>;
