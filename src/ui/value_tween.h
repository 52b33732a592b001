#pragma once
// A value moved over time on a routine of its owner (so it stops with the owner): out-quad, the
// game's default ease; the last step lands exactly on the end value. Bars and the spotlight use
// it for their fills and sizes.

#include <functional>

#include "platform/component.h"
#include "platform/routine.h"

platform::RoutineHandle StartValueTween(platform::Component* owner, float from, float to,
                                        float seconds, std::function<void(float)> apply,
                                        std::function<void()> onComplete = {});
