#pragma once
// Test base that gives each test the game state of a fresh process (ResetGameState before and
// after), a captured log and fixed 1/60 s frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace testing_support {

struct LogLine {
  platform::LogLevel level;
  std::string text;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps `frames` frames of 1/60 s (or `dt` seconds each).
  void StepFrames(int frames, float dt = 1.f / 60.f);
  // Steps until at least `seconds` of game time have passed from now.
  void StepSeconds(double seconds, float dt = 1.f / 60.f);
  bool LogContains(const std::string& text) const;
  int CountLog(platform::LogLevel level) const;

  std::vector<LogLine> log_;
};

}  // namespace testing_support
