#pragma once
// The fly-in of a reward (gems, the unlock reward marker) from where it was earned to its
// counter. The reward is granted when the fly lands; a line without a fly effect installed
// lands it at once.

#include <functional>
#include <string>

namespace platform {
class GameObject;
}

enum class MagnetType : int { DIAMOND = 0, UNLOCK_REWARD = 1 };

using RewardFly = std::function<void(MagnetType type, const std::string& text,
                                     platform::GameObject* from, std::function<void()> onComplete)>;
