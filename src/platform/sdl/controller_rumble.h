#pragma once
// The desktop's vibration motor: the rumble of a plugged-in game controller. Kept behind a plain
// factory so no SDL type leaves this folder.

#include <memory>

#include "platform/vibration.h"

namespace platform::sdl {

// A device that rumbles the first attached game controller, picking one up when it is plugged
// in later; without a controller (or one without rumble) a vibration does nothing. Null when
// SDL's controller support cannot start.
std::unique_ptr<VibrationDevice> OpenControllerRumble();

// Installs the controller rumble as the game's vibration device for the rest of the process.
void InstallControllerRumble();

}  // namespace platform::sdl
