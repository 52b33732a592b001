/*
 * Resets the game around each test and routes the log into log_, which the query helpers search.
 * The sink holds a pointer to the fixture, so TearDown must replace it before the fixture goes.
 */
#include "support/engine_fixture.h"

#include "platform/time.h"
#include "scenes/reset_game_state.h"

namespace testing_support {

void EngineTest::SetUp() {
  ResetGameState();
  log_.clear();
  platform::Log::SetLevel(platform::LogLevel::Debug);
  platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
    log_.push_back({level, std::string(text)});
  });
}

void EngineTest::TearDown() {
  // Before the sink goes: what the scenes log on their way out belongs to the test.
  ResetGameState();
  platform::Log::SetSink({});
  platform::Log::SetLevel(platform::LogLevel::Info);
}

void EngineTest::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) platform::Engine::Instance().Step(dt);
}

// Steps whole frames, so it can run past the end by up to one `dt`. The 1e-9 margin stops a
// rounding error just below the end from costing an extra frame.
void EngineTest::StepSeconds(double seconds, float dt) {
  double end = platform::Time::time() + seconds;
  while (platform::Time::time() + 1e-9 < end) platform::Engine::Instance().Step(dt);
}

bool EngineTest::LogContains(const std::string& text) const {
  for (const auto& l : log_) {
    if (l.text.find(text) != std::string::npos) return true;
  }
  return false;
}

int EngineTest::CountLog(platform::LogLevel level) const {
  int n = 0;
  for (const auto& l : log_) n += l.level == level;
  return n;
}

}  // namespace testing_support
