#include "platform/vibration.h"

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

void Vibration::Vibrate() {
  if (g_enabled && g_device) g_device->Vibrate();
}

}  // namespace platform
