// The invited helper in the play scene on the fourth shipped map: the HUD's helper button opens
// the invitation list; a single-specialty helper comes at once, the all-rounder only for a
// watched video; the helper works on the floor with its bonus, falls asleep when its shift is
// over and asks to stay (a watched video) or goes, which starts the cooldown the HUD counts
// down. Duty, waiting and cooldown are counted in seconds of play: a relaunch with the clock
// moved on resumes them where they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/rewarded_ads.h"
#include "data/part_time_hire.h"
#include "floor/custom_staff_part_time.h"
#include "floor/zone_base.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/skeleton_animation.h"
#include "platform/text.h"
#include "progression/invite_helper_ask_ui.h"
#include "progression/invite_helper_element.h"
#include "progression/invite_helper_infor_ui.h"
#include "progression/invite_helper_ui.h"
#include "scenes/play_scene_fixture.h"
#include "support/scripted_rewarded_ads.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "values/time_utils.h"

namespace {

using platform::GameObject;
using std::chrono::hours;

constexpr int kFourthMap = 3;

bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}
bool Shown(const platform::Component* c) {
  return c && Shown(c->gameObject());
}

class InviteHelperTest : public testing_support::WithScriptedAds<scene_testing::PlaySceneTest> {
 protected:
  InviteHelperTest() : WithScriptedAds(Content::Shipped) {}

  void Load() {
    LocalDataCustom& data = Data();
    data.mapGroupThemeData.isSelectTheme = true;
    data.mapCurrentId = kFourthMap;
    data.LogData().rateUsAsked = true;
    LevelData& level = data.GetLevelData(kFourthMap);
    level.tutorialStage = 99;
    level.isFirstStart = false;
    ASSERT_NE(LoadUntilStarted(), nullptr);
    StepSeconds(1.1);
  }
  // The same save read back by a fresh launch.
  void Relaunch() {
    DataManager::Instance().SaveLocalData();
    Restart();
    InstallPlayScene();
    RewardedAds::Install(&ads_);
    Load();
  }

  static platform::Scene& Scene() { return platform::Engine::Instance().activeScene(); }
  static InviteHelperUI* List() { return Scene().FindObjectOfType<InviteHelperUI>(true); }
  static InviteHelperAskUI* Ask() { return Scene().FindObjectOfType<InviteHelperAskUI>(true); }
  static InviteHelperInforUI* Info() { return Scene().FindObjectOfType<InviteHelperInforUI>(true); }
  CustomPartTimeData& Record() { return Data().CustomPartTimeData(); }
  static std::vector<CustomStaffPartTime*> Helpers() {
    return Scene().FindObjectsOfType<CustomStaffPartTime>(true);
  }
  // A helper of the map that shows and stands in its kitchen's free list.
  static bool Working(const CustomStaffPartTime* helper) {
    const auto& free = helper->myZone->CustomAvailables();
    return Shown(helper->skeletonAnimation) && !helper->IsAsleep() &&
           std::find(free.begin(), free.end(), helper) != free.end();
  }
  void TapHelperButton() {
    Tap(MainUI::Instance()->openInviteHelperBtn);
    StepSeconds(1);  // the window lands
  }
  InviteHelperElement* Row(CustomBuffType type) {
    for (InviteHelperElement* row : List()->inviteHelperElements) {
      if (row->customBuffStats.customBuffType == type) return row;
    }
    ADD_FAILURE() << "no row for " << static_cast<int>(type);
    return nullptr;
  }
  // Invites a helper of `type` from the HUD; the video, if one is asked for, is watched.
  void Invite(CustomBuffType type) {
    ads_.answer = AdsResult::success;
    TapHelperButton();
    ASSERT_TRUE(List()->IsShow());
    Tap(Row(type)->inviteButton);
    StepFrames(5);
  }
};

TEST_F(InviteHelperTest, TheListInvitesASpecialistAtOnceAndTheAllRounderForAWatchedVideo) {
  Load();
  MainUI* hud = MainUI::Instance();
  ASSERT_TRUE(Shown(hud->inviteHelperBtn));
  EXPECT_TRUE(Shown(hud->arrowInvite)) << "a fresh save has no helper";
  EXPECT_FALSE(Shown(hud->inviteHelperCooldownTxt));
  ASSERT_FALSE(Helpers().empty());
  for (CustomStaffPartTime* helper : Helpers()) EXPECT_FALSE(Shown(helper->skeletonAnimation));

  TapHelperButton();
  ASSERT_TRUE(List()->IsShow());
  EXPECT_EQ(List()->inviteHelperElements.size(), 4u) << "one row per specialty";
  InviteHelperElement* all = Row(CustomBuffType::ALL);
  EXPECT_FALSE(all->title->text().empty());
  EXPECT_TRUE(all->skeletonGraphic->valid()) << "the helper's look";

  // The all-rounder: a skipped video leaves the list as it was.
  ads_.answer = AdsResult::skip;
  Tap(all->inviteButton);
  ASSERT_EQ(ads_.requests.size(), 1u);
  EXPECT_EQ(ads_.requests.back(), AdsLocation::invite_alien);
  EXPECT_EQ(Record(), CustomPartTimeData{});
  EXPECT_TRUE(List()->IsShow());

  // A specialist needs no video.
  Tap(Row(CustomBuffType::PRODUCTION_SPEED)->inviteButton);
  EXPECT_EQ(ads_.requests.size(), 1u);
  EXPECT_EQ(Record().customBuffType, CustomBuffType::PRODUCTION_SPEED);
  EXPECT_EQ(Record().endTime, kPartTimeDutySeconds);
  EXPECT_FALSE(List()->IsShow());
  StepSeconds(1.05);
  for (CustomStaffPartTime* helper : Helpers()) {
    EXPECT_TRUE(Working(helper)) << helper->gameObject()->name();
    EXPECT_FLOAT_EQ(helper->GetBuffRate(CustomBuffType::PRODUCTION_SPEED), 0.7f);
    EXPECT_FLOAT_EQ(helper->RevenueIncreaseRate(), 1.f) << "only its own specialty";
  }
  EXPECT_FALSE(Shown(hud->arrowInvite));
  ASSERT_TRUE(Shown(hud->inviteHelperCooldownTxt));
  EXPECT_EQ(hud->inviteHelperCooldownTxt->text,
            TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(1000.0 * Record().endTime));

  // On duty the button tells about the helper instead; the list stays shut.
  TapHelperButton();
  EXPECT_FALSE(List()->IsShow());
  EXPECT_FALSE(Ask()->IsShow());
  ASSERT_TRUE(Info()->IsShow());
  const std::string before = Info()->helperNameTxt->text();
  EXPECT_NE(
      before.find(TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(1000.0 * Record().endTime)),
      std::string::npos)
      << before;
  StepSeconds(2);
  EXPECT_NE(Info()->helperNameTxt->text(), before) << "the time left counts down while open";
}

TEST_F(InviteHelperTest, TheAllRounderWorksWithEveryBonus) {
  Load();
  Invite(CustomBuffType::ALL);
  EXPECT_EQ(ads_.requests, std::vector<AdsLocation>{AdsLocation::invite_alien});
  EXPECT_EQ(Record().customBuffType, CustomBuffType::ALL);
  for (CustomStaffPartTime* helper : Helpers()) {
    EXPECT_TRUE(Working(helper));
    // The shipped specialists' factors.
    EXPECT_FLOAT_EQ(helper->GetBuffRate(CustomBuffType::PRODUCTION_SPEED), 0.7f);
    EXPECT_FLOAT_EQ(helper->RevenueIncreaseRate(), 1.5f);
    EXPECT_FLOAT_EQ(helper->GetBuffRate(CustomBuffType::MOVEMENT_SPEED), 1.3f);
  }
}

TEST_F(InviteHelperTest, ASleepingHelperStaysForAWatchedVideoOrGoesIntoTheCooldown) {
  Load();
  Invite(CustomBuffType::REVENUE_INCREASE);
  Record().endTime = 1;
  StepSeconds(3);
  ASSERT_TRUE(Record().IsWait());
  MainUI* hud = MainUI::Instance();
  EXPECT_TRUE(Shown(hud->arrowInvite)) << "the helper waits for an answer";
  EXPECT_FALSE(Shown(hud->inviteHelperCooldownTxt));
  for (CustomStaffPartTime* helper : Helpers()) {
    if (!Shown(helper->skeletonAnimation)) continue;  // still on a task: it sleeps after
    EXPECT_TRUE(helper->IsAsleep());
    EXPECT_TRUE(Shown(helper->waitPopup));
  }

  // Asked from the sleeping helper itself, the same window as from the HUD.
  CustomStaffPartTime* sleeper = nullptr;
  for (CustomStaffPartTime* helper : Helpers()) {
    if (Shown(helper->showAskBtn)) sleeper = helper;
  }
  ASSERT_NE(sleeper, nullptr);
  Tap(sleeper->showAskBtn);
  StepSeconds(1);
  ASSERT_TRUE(Ask()->IsShow());
  EXPECT_FALSE(List()->IsShow()) << "no new helper while one waits";

  // A skipped video keeps it asleep; a watched one gives the same helper another shift.
  struct Case {
    AdsResult answer;
    bool stays;
  };
  for (const Case c : {Case{AdsResult::skip, false}, Case{AdsResult::success, true}}) {
    ads_.answer = c.answer;
    Tap(Ask()->askBtn);
    EXPECT_EQ(ads_.requests.back(), AdsLocation::ask_invite);
    EXPECT_EQ(Record().IsInvite(), c.stays);
    EXPECT_EQ(Record().customBuffType, CustomBuffType::REVENUE_INCREASE);
    EXPECT_EQ(Ask()->IsShow(), !c.stays);
  }
  StepFrames(5);
  EXPECT_TRUE(Working(sleeper));
  EXPECT_FLOAT_EQ(sleeper->RevenueIncreaseRate(), 1.5f);

  // Its next shift over, it is let go.
  Record().endTime = 1;
  StepSeconds(2);
  TapHelperButton();
  ASSERT_TRUE(Ask()->IsShow());
  Tap(Ask()->giveUpBtn);
  EXPECT_FALSE(Ask()->IsShow());
  EXPECT_EQ(Record().customBuffType, CustomBuffType::NONE);
  EXPECT_EQ(Record().cooldown, kPartTimeCooldownSeconds);
  StepSeconds(1.05);
  for (CustomStaffPartTime* helper : Helpers()) EXPECT_FALSE(Shown(helper->skeletonAnimation));
  EXPECT_FALSE(Shown(hud->arrowInvite));
  ASSERT_TRUE(Shown(hud->inviteHelperCooldownTxt));
  EXPECT_EQ(hud->inviteHelperCooldownTxt->text,
            TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(1000.0 * Record().cooldown));

  // No window opens during the cooldown.
  TapHelperButton();
  EXPECT_FALSE(List()->IsShow());
  EXPECT_FALSE(Ask()->IsShow());
  EXPECT_FALSE(Info()->IsShow());
}

TEST_F(InviteHelperTest, DutyWaitAndCooldownResumeAfterARelaunchWhateverTheClockSays) {
  Load();
  Invite(CustomBuffType::MOVEMENT_SPEED);
  StepSeconds(10);
  const int duty = Record().endTime;
  ASSERT_LT(duty, kPartTimeDutySeconds);

  clock_->Advance(hours(5));
  Relaunch();
  EXPECT_LE(Record().endTime, duty);
  EXPECT_GE(Record().endTime, duty - 2) << "only the seconds played count";
  for (CustomStaffPartTime* helper : Helpers()) EXPECT_TRUE(Working(helper));

  // Waiting: asleep again after the relaunch, with the offer to stay.
  Record().endTime = 1;
  StepSeconds(2);
  ASSERT_TRUE(Record().IsWait());
  clock_->Advance(hours(5));
  Relaunch();
  ASSERT_TRUE(Record().IsWait());
  for (CustomStaffPartTime* helper : Helpers()) {
    EXPECT_TRUE(helper->IsAsleep());
    EXPECT_TRUE(Shown(helper->showAskBtn));
  }

  // Cooldown: still running after hours away, so the list stays shut.
  TapHelperButton();
  ASSERT_TRUE(Ask()->IsShow());
  Tap(Ask()->giveUpBtn);
  StepSeconds(3);
  const int cooldown = Record().cooldown;
  clock_->Advance(hours(5));
  Relaunch();
  EXPECT_LE(Record().cooldown, cooldown);
  EXPECT_GE(Record().cooldown, cooldown - 2);
  TapHelperButton();
  EXPECT_FALSE(List()->IsShow());

  // Once it has run out in play, the list opens again.
  Record().cooldown = 1;
  StepSeconds(2);
  TapHelperButton();
  EXPECT_TRUE(List()->IsShow());
}

}  // namespace
