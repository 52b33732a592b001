#pragma once
// Short device vibrations. A phone installs its motor; the desktop build has none, so a
// vibration there does nothing. The player's switch gates every vibration in one place.

namespace platform {

class VibrationDevice {
 public:
  virtual ~VibrationDevice() = default;
  virtual void Vibrate() = 0;
};

class Vibration {
 public:
  // The device's motor, or null for none (the default).
  static void Install(VibrationDevice* device);
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // One short buzz when enabled and a motor is installed.
  static void Vibrate();
};

}  // namespace platform
