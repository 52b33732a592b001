#pragma once
// Short device vibrations. A phone installs its motor; the desktop build installs a game
// controller's rumble when one is plugged in, and otherwise has none, so a vibration there does
// nothing. The player's switch gates every vibration in one place.

namespace platform {

class VibrationDevice {
 public:
  virtual ~VibrationDevice() = default;
  // amplitude: 1 (faintest) to 255 (strongest), as phone motors take it.
  virtual void Vibrate(int milliseconds, int amplitude) = 0;
};

class Vibration {
 public:
  // The buzz of a box opened or tips collected.
  static constexpr int kTapMilliseconds = 50;
  static constexpr int kTapAmplitude = 50;

  // The device's motor, or null for none (the default). Not owned.
  static void Install(VibrationDevice* device);
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // One buzz when enabled and a motor is installed; the amplitude is clamped to 1..255.
  static void Vibrate(int milliseconds = kTapMilliseconds, int amplitude = kTapAmplitude);
};

}  // namespace platform
