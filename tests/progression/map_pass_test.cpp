// The map pass on the test catalogue: the overview's group rows, a group's rows, claims by
// track (once per map, only reached maps, written to the save at once and kept over a
// relaunch), the reward window, the complete-stage banner for a group not reached, and the
// business-growth window's pass gems after a claim. The windows are the real templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boast_cast_message.h"
#include "core/game_manager.h"
#include "platform/graphics.h"
#include "platform/render_device.h"
#include "platform/ui_builder.h"
#include "production/production_fixture.h"
#include "progression/arena_pass_element.h"
#include "progression/arena_pass_ui.h"
#include "progression/business_growth_templates.h"
#include "progression/business_growth_ui.h"
#include "progression/map_pass_element.h"
#include "progression/map_pass_templates.h"
#include "progression/map_pass_ui.h"
#include "progression/pass_reward_ui.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/two_state_helpers.h"

namespace {

bool Shown(const platform::GameObject* o) {
  return o && o->activeSelf();
}
bool Shown(const platform::Component* c) {
  return c && Shown(c->gameObject());
}

class MapPassTest : public production_test::ProductionTest {
 protected:
  void SetUp() override {
    ProductionTest::SetUp();
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    // Group 0 in Japan (five maps), group 1 in Norway (two maps), group 2 one map.
    Data().mapGroupThemeData.themeDatas = {
        {ThemeType::THEME_JAPAN}, {ThemeType::THEME_NORWAY}, {ThemeType::THEME_OUR_TOWN}};
    Data().mapGroupThemeData.isSelectTheme = true;
    const char* maps[] = {"maps/town_0", "maps/town_1",    "maps/town_2",   "maps/town_3",
                          "maps/town_4", "maps/harbour_0", "maps/harbour_1"};
    float gems = 10;
    for (const char* name : maps) {
      MapManager::Instance().Maps().at(name)->battlePassStats = {gems, gems * 3};
      gems += 10;
    }
  }

  // The player on level id `current`, with records for the level ids in `reached`.
  void Play(int current, std::vector<int> reached) {
    for (int id : reached) Data().GetLevelData(id);
    const std::string name = current < 7 ? "maps/town_" + std::to_string(current)
                                         : "maps/harbour_" + std::to_string(current - 7);
    BindMap(name, current);
    Data().mapCurrentId = current;
    canvas_ = platform::ui::ScreenCanvas("Canvas");
    arena_ = AttachMapPass(canvas_);
    pass_ = arena_->mapPassUI;
    StartGame();
  }
  // Opens group g from the overview, as a tap on its row does.
  void OpenGroup(int g) {
    arena_->Show();
    arena_->arenaPassElements.at(static_cast<size_t>(g))->btn->CallButtonEvent();
  }
  // A press on a row's claim button of the track; only a button that takes presses.
  void Claim(PassTrack track, int row = 0) {
    ButtonAnimationBase* button =
        pass_->passElements.at(static_cast<size_t>(row))->TrackOf(track).claimBtn;
    ASSERT_TRUE(button->interactable) << "row " << row;
    button->CallButtonEvent();
  }
  // The game started again on the same save folder.
  void Relaunch() {
    Restart();
    machineTemps_.clear();
    registry_ = platform::CreateGameObject("ProductManager")->AddComponent<ProductManager>();
    gridPath_ = platform::CreateGameObject("GridPath")->AddComponent<GridPath>();
    gridPath_->girdSize = {static_cast<float>(Grid::Instance().Width()),
                           static_cast<float>(Grid::Instance().Height())};
  }
  BattlePassData Claims(int levelId) { return Data().GetLevelData(levelId).battlePassData; }

  platform::GameObject* canvas_ = nullptr;
  ArenaPassUI* arena_ = nullptr;
  MapPassUI* pass_ = nullptr;
};

TEST_F(MapPassTest, AClaimPaysEachReachedMapsTrackOnceAndShowsWhatItPaid) {
  // Maps 0 and 1 reached, map 0's free reward taken before; maps 2 to 4 not reached.
  Play(1, {0, 1});
  Data().GetLevelData(0).battlePassData.isNormalReceived = true;
  Data().diamond = 5;
  OpenGroup(0);
  ASSERT_TRUE(pass_->IsShow());

  struct Case {
    const char* what;
    PassTrack track;
    int row;     // pressed: any row's button claims the whole group
    float paid;  // gems added to the balance
    int shown;   // on the reward window
    int spriteIndex;
  };
  const Case cases[] = {
      {"free: only map 1's", PassTrack::NORMAL, 1, 20, 20, 0},
      {"free again, on a map not reached: nothing left", PassTrack::NORMAL, 3, 0, 0, 0},
      {"gold: both maps'", PassTrack::GOLD, 2, 30 + 60, 90, 1},
      {"gold again", PassTrack::GOLD, 4, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float before = Data().diamond;
    pass_->passRewardUI->Hide();
    Claim(c.track, c.row);
    EXPECT_FLOAT_EQ(Data().diamond - before, c.paid);
    EXPECT_TRUE(pass_->passRewardUI->IsShow()) << "shown for a claim of nothing too";
    EXPECT_EQ(pass_->passRewardUI->rewardTxt->text, std::to_string(c.shown));
    EXPECT_EQ(pass_->passRewardUI->arrayStats->icon->sprite,
              pass_->passRewardUI->arrayStats->sprites.at(static_cast<size_t>(c.spriteIndex)));
  }
  // Maps not reached are not marked: they pay when the player gets there.
  for (int id : {2, 3, 4}) {
    EXPECT_FALSE(Data().HasLevelData(id)) << "a claim creates no record for map " << id;
  }
  EXPECT_TRUE(Claims(1).isNormalReceived && Claims(1).isGoldReceived);
  EXPECT_TRUE(OnDisk().GetLevelData(1).battlePassData.isGoldReceived) << "saved at once";
}

TEST_F(MapPassTest, RowsShowTheGroupsMapsLockedUntilReachedAndClaimedOnceTaken) {
  Play(0, {0});
  OpenGroup(0);
  // Japan's group 0 has five maps: two of the seven rows are hidden.
  for (size_t i = 0; i < pass_->passElements.size(); ++i) {
    EXPECT_EQ(Shown(pass_->passElements[i]), i < 5) << "row " << i;
  }
  MapPassElement* reached = pass_->passElements[0];
  MapPassElement* locked = pass_->passElements[1];
  EXPECT_FALSE(Shown(reached->contentLock));
  EXPECT_TRUE(Shown(locked->contentLock));
  EXPECT_EQ(locked->normal.passRewardTxt->text, "20") << "a locked map shows what it will pay";
  EXPECT_FALSE(locked->normal.passNoti->IsPlay()) << "nothing to claim there yet";
  EXPECT_TRUE(reached->gold.passNoti->IsPlay());
  EXPECT_FALSE(Shown(reached->goldLockPassParent)) << "the gold track is open to every player";

  Claim(PassTrack::GOLD);
  EXPECT_TRUE(Shown(reached->gold.claimPassParent));
  EXPECT_FALSE(reached->gold.claimBtn->interactable);
  EXPECT_FALSE(reached->gold.passNoti->IsPlay());
  EXPECT_TRUE(reached->normal.claimBtn->interactable) << "the tracks are claimed apart";
  EXPECT_FALSE(Shown(locked->gold.claimPassParent));
}

TEST_F(MapPassTest, ARelaunchKeepsTheClaims) {
  Play(8, {7, 8});
  OpenGroup(1);
  Claim(PassTrack::NORMAL);
  const float afterClaim = Data().diamond;

  Relaunch();
  Play(8, {7, 8});
  EXPECT_FLOAT_EQ(Data().diamond, afterClaim);
  EXPECT_TRUE(Claims(7).isNormalReceived);
  EXPECT_TRUE(Claims(8).isNormalReceived);
  EXPECT_FALSE(Claims(8).isGoldReceived);
  OpenGroup(1);
  MapPassElement* row = pass_->passElements[1];
  EXPECT_TRUE(Shown(row->normal.claimPassParent)) << "shown as claimed";
  EXPECT_FALSE(row->normal.claimBtn->interactable);
  row->normal.claimBtn->CallButtonEvent();  // whatever reaches it, it pays once
  EXPECT_FLOAT_EQ(Data().diamond, afterClaim) << "claimed before the relaunch, not paid again";
}

TEST_F(MapPassTest, OverviewRowsShowProgressAndWhatEachTrackStillHolds) {
  Play(7, {0, 1, 2, 7});
  Data().GetLevelData(1).battlePassData.isGoldReceived = true;
  arena_->Show();
  ASSERT_EQ(arena_->arenaPassElements.size(), 3u);
  struct Case {
    int group;
    int reached;
    int freeLeft, goldLeft;
  };
  const Case cases[] = {
      {0, 3, 10 + 20 + 30, 30 + 90},  // map 1's gold claimed
      {1, 1, 60, 180},
      {2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    ArenaPassElement* row = arena_->arenaPassElements[static_cast<size_t>(c.group)];
    EXPECT_EQ(row->Info().CompleteCount, c.reached);
    EXPECT_FLOAT_EQ(row->Info().CompleteChance, c.reached / 7.f);
    EXPECT_EQ(Shown(row->lockPanel), c.reached == 0);
    EXPECT_EQ(Shown(row->bottomContent), c.reached > 0);
    EXPECT_EQ(Shown(row->normalPass.passParent), c.freeLeft > 0);
    EXPECT_EQ(Shown(row->goldPass.passParent), c.goldLeft > 0);
    if (c.freeLeft > 0) EXPECT_EQ(row->normalPass.passRewardTxt->text, std::to_string(c.freeLeft));
    if (c.goldLeft > 0) EXPECT_EQ(row->goldPass.passRewardTxt->text, std::to_string(c.goldLeft));
  }

  // A claim inside a group refreshes the overview behind it.
  OpenGroup(1);
  Claim(PassTrack::GOLD);
  EXPECT_FALSE(Shown(arena_->arenaPassElements[1]->goldPass.passParent));
}

TEST_F(MapPassTest, AGroupNotReachedAsksForTheCurrentGroupInsteadOfOpening) {
  Play(1, {0, 1});
  std::vector<std::string> banners;
  auto* channel =
      GameManager::Instance().GetEvent<BoastCastMessageEventChannel>(EventNameType::BOAST_CAST);
  ASSERT_NE(channel, nullptr);
  channel->Register(BoastCastMessageEventChannel::ListenerType::Bind(
      this, 0, [&banners](const BoastCastMessage& message) {
        auto* stage = dynamic_cast<const CompleteStageBoastCastMessage*>(&message);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(message.Type(), BoastCastType::COMPLETE_STAGE);
        banners.push_back(stage->MapName().entryReference());
      }));
  OpenGroup(2);
  EXPECT_FALSE(pass_->IsShow());
  EXPECT_EQ(banners, std::vector<std::string>{"theme_japan"}) << "the group being played";
  OpenGroup(0);
  EXPECT_TRUE(pass_->IsShow());
  EXPECT_EQ(banners.size(), 1u);
}

TEST_F(MapPassTest, BusinessGrowthPassGemsFollowWhatWasClaimed) {
  Play(1, {0, 1});
  BusinessGrowthUI* growth = BuildBusinessGrowthUI(canvas_);
  StartGame();
  // What the window's pass row says, as it shows.
  auto gems = [&] {
    growth->businessGrowthPopup->Show();
    const auto& vars = growth->battleDiamondLocalizeEvent->localizedString.variables();
    growth->businessGrowthPopup->Hide();
    auto it = vars.find("diamond_reward");
    const int* value = it == vars.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : -1;
  };
  // Every map of the group, claimable or not: 5 maps, free 10..50, gold 30..150.
  const int all = BusinessGrowthUI::PassDiamondNotReceived();
  EXPECT_EQ(all, 150 + 450);
  OpenGroup(0);
  Claim(PassTrack::GOLD);
  EXPECT_EQ(BusinessGrowthUI::PassDiamondNotReceived(), all - pass_->passRewardUI->ShownReward());
  EXPECT_EQ(pass_->passRewardUI->ShownReward(), 30 + 60);
  EXPECT_EQ(gems(), all - 90);
}

}  // namespace
