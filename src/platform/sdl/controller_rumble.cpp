#include "platform/sdl/controller_rumble.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform::sdl {

namespace {

class ControllerRumble : public VibrationDevice {
 public:
  ~ControllerRumble() override {
    if (controller_) SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void Vibrate(int milliseconds, int amplitude) override {
    if (!Attached()) {
      if (!toldNone_) Log::Info("vibration: no game controller with rumble is plugged in");
      toldNone_ = true;
      return;
    }
    // Phone amplitudes run 1..255; both of the controller's motors take 0..65535.
    const auto strength = static_cast<Uint16>(amplitude * 0xFFFF / 255);
    SDL_GameControllerRumble(controller_, strength, strength, static_cast<Uint32>(milliseconds));
  }

 private:
  // The controller in use, opening the first one plugged in when there is none (or it left).
  bool Attached() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
    if (controller_) {
      SDL_GameControllerClose(controller_);
      controller_ = nullptr;
    }
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (!SDL_IsGameController(i)) continue;
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) return true;
    }
    return false;
  }

  SDL_GameController* controller_ = nullptr;
  bool toldNone_ = false;
};

}  // namespace

std::unique_ptr<VibrationDevice> OpenControllerRumble() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("no controller rumble: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<ControllerRumble>();
}

void InstallControllerRumble() {
  // Kept for the whole process and never closed: the vibration gate holds a plain pointer, and
  // closing after SDL has shut down at exit would touch a finished subsystem.
  static VibrationDevice* device = OpenControllerRumble().release();
  Vibration::Install(device);
}

}  // namespace platform::sdl
