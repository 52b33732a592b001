/*
 * Records log messages during a test and brackets it with game-state resets around a redirected
 * resource root. The fixture's capture is a member, so it is already installed when SetUp runs and
 * still there through TearDown. SetUp must remember the old root before it changes it, because
 * TearDown puts that one back.
 */
#pragma once
// Shared by the event tests: a log capture and a fixture that gives every test a fresh engine,
// channel store and registry, with the registry read from tests/fixtures/events.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "scenes/reset_game_state.h"

struct LoggedMessage {
  platform::LogLevel level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture() {
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
      messages.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { platform::Log::SetSink({}); }
  // The installed sink holds this object's address, so a copy would receive nothing, and
  // destroying it would silence the original.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LoggedMessage> At(platform::LogLevel level) const {
    std::vector<LoggedMessage> out;
    for (const auto& m : messages) {
      if (m.level == level) out.push_back(m);
    }
    return out;
  }

  std::vector<LoggedMessage> messages;
};

inline std::filesystem::path EventFixtures() {
  return std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "events";
}

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = platform::Resources::Root();
    ResetGameState();
    platform::Resources::SetRoot(EventFixtures());
  }
  void TearDown() override {
    ResetGameState();
    platform::Resources::SetRoot(savedRoot_);
  }

  LogCapture log;

 private:
  std::filesystem::path savedRoot_;
};
