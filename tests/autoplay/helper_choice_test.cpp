// The built-in player's helper choice, by the helper record, the video and the window open.

#include "autoplay/helper_choice.h"

#include <gtest/gtest.h>

namespace {

using Step = HelperMove::Step;
using Type = CustomBuffType;

// The order matters to the second test, which raises the value at index 1 (revenue) and picks
// index 3 (the all-rounder). Production speed is a factor on time, so a smaller value is better,
// while the other values grow with their benefit.
std::vector<CustomBuffStats> Offered() {
  return {{Type::PRODUCTION_SPEED, "", "", "", 0.7f},
          {Type::REVENUE_INCREASE, "", "", "", 1.3f},
          {Type::MOVEMENT_SPEED, "", "", "", 1.2f},
          {Type::ALL, "", "", "", 1.f}};
}

TEST(HelperChoiceTest, TakesAHelperKeepsOrLetsItGoAndWaitsOutDutyAndCooldown) {
  // The records differ by which field is set: 120 in the first number means on duty, 300 in the
  // second means cooldown. With both at zero the type decides: a named helper is waiting for an
  // answer, and no type means there is no helper.
  const CustomPartTimeData none{}, onDuty{120, 0, Type::MOVEMENT_SPEED},
      waiting{0, 0, Type::REVENUE_INCREASE}, cooling{0, 300, Type::NONE};
  struct Case {
    const char* name;
    CustomPartTimeData record;
    bool video;
    HelperWindow shown;
    HelperMove move;
  };
  const Case cases[] = {
      {"no helper: open the list", none, false, HelperWindow::None, {Step::OpenWindow}},
      {"the all-rounder for a video",
       none,
       true,
       HelperWindow::InviteList,
       {Step::Invite, Type::ALL}},
      // 1 / 0.7 = 1.43 beats revenue 1.3 and walking 1.2.
      {"else the best specialist",
       none,
       false,
       HelperWindow::InviteList,
       {Step::Invite, Type::PRODUCTION_SPEED}},
      {"the wrong window is closed", none, false, HelperWindow::Ask, {Step::CloseWindow}},
      {"on duty: nothing", onDuty, true, HelperWindow::None, {Step::None}},
      {"on duty: a window is closed", onDuty, true, HelperWindow::InviteList, {Step::CloseWindow}},
      {"waiting: open the question", waiting, true, HelperWindow::None, {Step::OpenWindow}},
      {"waiting: keep it for a video", waiting, true, HelperWindow::Ask, {Step::KeepOn}},
      {"waiting, no video: let it go", waiting, false, HelperWindow::Ask, {Step::LetGo}},
      {"waiting: not the list", waiting, true, HelperWindow::InviteList, {Step::CloseWindow}},
      {"cooldown: nothing", cooling, true, HelperWindow::None, {Step::None}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HelperWorthInviting(c.record, Offered(), c.video, c.shown), c.move);
  }
}

TEST(HelperChoiceTest, RevenueWinsWhenItAddsMostAndNothingIsOfferedWithoutHelpers) {
  std::vector<CustomBuffStats> offered = Offered();
  // 1.6 now beats the 1 / 0.7 = 1.43 of production speed, which won at the old 1.3.
  offered[1].value = 1.6f;
  EXPECT_EQ(HelperWorthInviting({}, offered, false, HelperWindow::InviteList),
            (HelperMove{Step::Invite, Type::REVENUE_INCREASE}));
  // Only the all-rounder, and no video to pay for it.
  const std::vector<CustomBuffStats> onlyAll = {Offered()[3]};
  // The all-rounder costs a video, so without one there is nobody to invite and the list is not
  // even opened.
  EXPECT_EQ(HelperWorthInviting({}, onlyAll, false, HelperWindow::None), HelperMove{Step::None});
  // A video is at hand but the offer is empty, so a list already open has to be closed rather than
  // left standing.
  EXPECT_EQ(HelperWorthInviting({}, {}, true, HelperWindow::InviteList),
            HelperMove{Step::CloseWindow});
}

}  // namespace
