/*
 * Keeps one device pointer and one switch for the whole program, shared by all callers.
 */
#include "platform/vibration.h"

#include <algorithm>

namespace platform {

namespace {
VibrationDevice* g_device = nullptr;
bool g_enabled = true;
}  // namespace

void Vibration::Install(VibrationDevice* device) {
  g_device = device;
}

void Vibration::SetEnabled(bool enabled) {
  g_enabled = enabled;
}

bool Vibration::IsEnabled() {
  return g_enabled;
}

void Vibration::Vibrate(int milliseconds, int amplitude) {
  // Durations of zero or less are dropped, but amplitudes are clamped: 0 becomes 1, 300 becomes
  // 255.
  if (!g_enabled || !g_device || milliseconds <= 0) return;
  g_device->Vibrate(milliseconds, std::clamp(amplitude, 1, 255));
}

}  // namespace platform
