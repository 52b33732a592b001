// A marketing row's buttons for each campaign state: one campaign at a time, its own row
// trades start for stop, and nothing starts during the wait.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "data/level_data.h"
#include "platform/clock.h"
#include "progression/marketing_element.h"
#include "scenes/reset_game_state.h"
#include "values/time_utils.h"

namespace {

// The manual clock stands still during a test, so the time read by the test and the time the row
// state is judged against are the same. That lets the cases use an end only 1 ms in the past.
class MarketingRowStateTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Clock::Set(clock_); }
  void TearDown() override { ResetGameState(); }

  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>(
      platform::Clock::TimePoint(std::chrono::seconds(1709294400)));
};

TEST_F(MarketingRowStateTest, TheButtonsFollowTheCampaign) {
  constexpr int kOwn = 2, kOther = 5;
  const double now = TimeUtils::GetTotalMilliseaconds();
  struct Case {
    const char* what;
    // In order: the line with the campaign (-1 for none), the campaign's end and the end of the
    // wait, both in milliseconds on the clock read above.
    MarketingData record;
    int row;
    MarketingRowState expected;  // stop, hot, activate shown, activate interactable
  };
  // Time decides, not the recorded line alone: a record that still names the row's own line but
  // ended 1 ms ago gives the same buttons as idle. During its own campaign the activate button is
  // hidden yet stays interactable.
  const Case cases[] = {
      {"idle", {}, kOwn, {false, false, true, true}},
      {"its own campaign", {kOwn, now + 1000, 0}, kOwn, {true, true, false, true}},
      {"another line's campaign", {kOther, now + 1000, 0}, kOwn, {false, false, true, false}},
      {"the wait after its campaign", {-1, 0, now + 1000}, kOwn, {false, false, true, false}},
      {"ended by time, not yet checked", {kOwn, now - 1, 0}, kOwn, {false, false, true, true}},
      {"the wait run out", {-1, 0, now - 1}, kOther, {false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The state is worked out from the record and the row number alone, so no row has to be built
    // here.
    const MarketingRowState state = MarketingRowState::Of(c.record, c.row);
    EXPECT_EQ(state.showStop, c.expected.showStop);
    EXPECT_EQ(state.showHot, c.expected.showHot);
    EXPECT_EQ(state.showActivate, c.expected.showActivate);
    EXPECT_EQ(state.activateInteractable, c.expected.activateInteractable);
  }
}

}  // namespace
