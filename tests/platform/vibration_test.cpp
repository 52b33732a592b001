/*
 * Checks that a buzz reaches the motor only while the switch is on, that a length of zero gives
 * none, and that amplitude is held to 1 through 255. A VibrationRecorder becomes the installed
 * motor when it is constructed, so each test builds one, calls Vibrate and compares the buzzes it
 * kept.
 */
#include "platform/vibration.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/vibration_recorder.h"

namespace {

using platform::Vibration;
using testing_support::VibrationRecorder;

class VibrationTest : public ::testing::Test {
 protected:
  // The switch is static and outlives a test, so it goes back on for the next one.
  void TearDown() override { Vibration::SetEnabled(true); }
};

TEST_F(VibrationTest, TheSwitchGatesEveryBuzzAndAmplitudesStayInTheMotorsRange) {
  struct Case {
    bool enabled;
    int milliseconds, amplitude;
    std::vector<VibrationRecorder::Buzz> expected;
  };
  const Case cases[] = {
      {true, 50, 50, {{50, 50}}}, {false, 50, 50, {}}, {true, 30, 400, {{30, 255}}},
      {true, 30, 0, {{30, 1}}},   {true, 0, 50, {}},
  };
  for (const Case& c : cases) {
    VibrationRecorder motor;
    Vibration::SetEnabled(c.enabled);
    Vibration::Vibrate(c.milliseconds, c.amplitude);
    EXPECT_EQ(motor.buzzes, c.expected)
        << "enabled " << c.enabled << ", " << c.milliseconds << " ms at " << c.amplitude;
  }
}

TEST_F(VibrationTest, WithoutAMotorNothingHappens) {
  Vibration::Install(nullptr);
  Vibration::Vibrate();  // must not crash with no device installed
  VibrationRecorder motor;
  Vibration::Vibrate();
  EXPECT_EQ(motor.buzzes, (std::vector<VibrationRecorder::Buzz>{
                              {Vibration::kTapMilliseconds, Vibration::kTapAmplitude}}));
}

}  // namespace
