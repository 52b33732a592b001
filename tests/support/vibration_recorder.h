#pragma once
// A vibration motor that writes down each buzz; installed for its lifetime.

#include <utility>
#include <vector>

#include "platform/vibration.h"

namespace testing_support {

class VibrationRecorder : public platform::VibrationDevice {
 public:
  using Buzz = std::pair<int, int>;  // milliseconds, amplitude

  VibrationRecorder() { platform::Vibration::Install(this); }
  ~VibrationRecorder() override { platform::Vibration::Install(nullptr); }
  VibrationRecorder(const VibrationRecorder&) = delete;
  VibrationRecorder& operator=(const VibrationRecorder&) = delete;

  void Vibrate(int milliseconds, int amplitude) override {
    buzzes.emplace_back(milliseconds, amplitude);
  }

  std::vector<Buzz> buzzes;
};

}  // namespace testing_support
