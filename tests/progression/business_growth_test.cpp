// The business growth window on the test catalogue: when the expansion can be pressed and what
// its caption says, the two looks, the top of the window inside a group and on its last map,
// the map-pass gems, the countdown and the ad before leaving, and what completing the map
// writes into the save. The window is the real template.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"
#include "core/interstitial_ads.h"
#include "maps/mini_map.h"
#include "platform/graphics.h"
#include "platform/particle_system.h"
#include "platform/rect_transform.h"
#include "platform/render_device.h"
#include "platform/scroll_rect.h"
#include "platform/ui_builder.h"
#include "production/production_fixture.h"
#include "progression/business_growth_templates.h"
#include "progression/business_growth_ui.h"
#include "services/level_analytics.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/popup_smooth_show.h"

namespace {

using platform::GameObject;

class CountingInterstitials : public InterstitialAds {
 public:
  void ShowInterstitial() override { ++shown; }
  int shown = 0;
};

class RecordingAnalytics : public LevelAnalytics {
 public:
  struct Line {
    int levelId;
    bool isBuildDone;
  };
  void LogLevelPassed(const LevelData& levelData) override {
    passed.push_back({levelData.levelId, levelData.isBuildDone});
  }
  std::vector<Line> passed;
};

// The nested string a variable holds, by its entry; the text or number as text otherwise.
std::string Variable(const LocalizeEvent* event, const std::string& name) {
  const auto& vars = event->localizedString.variables();
  auto it = vars.find(name);
  if (it == vars.end()) return "<unset>";
  if (auto* s = std::get_if<std::shared_ptr<const platform::LocalizedString>>(&it->second)) {
    return (*s)->entryReference();
  }
  if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  return std::get<std::string>(it->second);
}

bool Shown(const platform::Component* c) {
  return c && c->gameObject()->activeSelf();
}

class BusinessGrowthTest : public production_test::ProductionTest {
 protected:
  void SetUp() override {
    ProductionTest::SetUp();
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    canvas_ = platform::ui::ScreenCanvas("Canvas");
    InterstitialAds::Install(&ads_);
    LevelAnalytics::Install(&analytics_);
    ChannelAssets::Get<AudioPlayEventChannel>("Sound confetti").OnEventRaised =
        AudioPlayEventChannel::ListenerType::Bind(this, 0,
                                                  [this](const AudioClip&) { ++confettiSounds_; });
  }
  void TearDown() override {
    ChannelAssets::Get<AudioPlayEventChannel>("Sound confetti").OnEventRaised = {};
    ProductionTest::TearDown();
  }

  // The saved theme order, group by group.
  void Order(std::vector<ThemeType> themes) {
    Data().mapGroupThemeData.themeDatas.clear();
    for (ThemeType t : themes) Data().mapGroupThemeData.themeDatas.push_back({t});
  }

  // Binds `map` as level id `levelId`, spawns its product lines (at their top level when
  // `full`), builds the window and starts the game.
  BusinessGrowthUI* Make(int levelId, const std::string& map, bool full) {
    map_ = &BindMap(map, levelId);
    Data().mapCurrentId = levelId;
    std::vector<ProductMachineLevel*> lines = SpawnLines(*map_, &zone_);
    growth_ = BuildBusinessGrowthUI(canvas_);
    StartGame();
    if (full) Fill(lines);
    return growth_;
  }
  // Every line unlocked at its top level.
  static void Fill(const std::vector<ProductMachineLevel*>& lines) {
    for (ProductMachineLevel* line : lines) {
      line->productMachineData->level = 0;
      line->productMachineData->exp = line->productStats->MaxLevel();
    }
  }
  void Open() { growth_->businessGrowthPopup->Show(); }
  // A new play scene on the same save, for the next case of a table.
  void Fresh() {
    platform::Engine::Reset();
    machineTemps_.clear();
    canvas_ = platform::ui::ScreenCanvas("Canvas");
    registry_ = platform::CreateGameObject("ProductManager")->AddComponent<ProductManager>();
    gridPath_ = platform::CreateGameObject("GridPath")->AddComponent<GridPath>();
    gridPath_->girdSize = {static_cast<float>(Grid::Instance().Width()),
                           static_cast<float>(Grid::Instance().Height())};
  }

  production_test::RecordingZone zone_;
  CountingInterstitials ads_;
  RecordingAnalytics analytics_;
  GameObject* canvas_ = nullptr;
  MapStats* map_ = nullptr;
  BusinessGrowthUI* growth_ = nullptr;
  int confettiSounds_ = 0;
};

}  // namespace

TEST_F(BusinessGrowthTest, TheExpansionOpensExactlyAtFullLevelWhenANextMapExists) {
  const std::vector<ThemeType> town = {ThemeType::THEME_OUR_TOWN, ThemeType::THEME_JAPAN,
                                       ThemeType::THEME_NORWAY};
  const std::vector<ThemeType> japan = {ThemeType::THEME_JAPAN, ThemeType::THEME_OUR_TOWN,
                                        ThemeType::THEME_NORWAY};
  struct Case {
    const char* what;
    std::vector<ThemeType> order;
    int levelId;
    const char* map;
    bool full;
    bool interactable;
    const char* caption;
  };
  // town_0 has three lines; the other test maps have none, so they are always at full level.
  const Case cases[] = {
      {"lines below their top", town, 1, "maps/town_0", false, false, "bg_expand"},
      {"every line at its top", town, 1, "maps/town_0", true, true, "bg_expand"},
      {"seventh map: the next group goes on", town, 6, "maps/town_6", true, true, "bg_expand"},
      {"fifth and last map of a five-map theme", japan, 4, "maps/town_4", true, false,
       "bg_coming_soon"},
      {"fourth map of the same theme", japan, 3, "maps/town_3", true, true, "bg_expand"},
      {"last map of the game", town, 14, "maps/summit_0", true, false, "bg_coming_soon"},
      {"not full on the last map", town, 14, "maps/town_0", false, false, "bg_expand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Order(c.order);
    Make(c.levelId, c.map, c.full);
    Open();
    EXPECT_EQ(growth_->businessGrowthBtn->Interactable(), c.interactable);
    EXPECT_EQ(Variable(growth_->expansionLocalizeEvent, "text"), c.caption);
    EXPECT_EQ(growth_->noti->IsPlay(), c.interactable);
    // A reached target is celebrated: confetti over the window and its sound.
    EXPECT_EQ(growth_->growthConfetti->isPlaying(), c.interactable);
    EXPECT_EQ(confettiSounds_, c.interactable ? 1 : 0);
    confettiSounds_ = 0;
    // Closing the window puts the arrow away.
    growth_->businessGrowthPopup->Hide();
    EXPECT_FALSE(growth_->noti->IsPlay());
    Fresh();
  }
}

TEST_F(BusinessGrowthTest, TheTargetIsCheckedAgainOnEveryShow) {
  Make(1, "maps/town_0", false);
  Open();
  EXPECT_FALSE(growth_->businessGrowthBtn->Interactable());
  // Where the map stands: the lines' summed levels of their summed top levels.
  const ProductManager::LevelSums below = registry_->SumLevels();
  ASSERT_LT(below.levels, below.maxLevels);
  EXPECT_EQ(Variable(growth_->targetProgressEvent, "levels"),
            std::to_string(static_cast<int>(below.levels)));
  EXPECT_EQ(Variable(growth_->targetProgressEvent, "max"),
            std::to_string(static_cast<int>(below.maxLevels)));
  growth_->businessGrowthPopup->Hide();
  Fill(registry_->machineLevels);
  Open();
  EXPECT_TRUE(growth_->businessGrowthBtn->Interactable());
  EXPECT_EQ(Variable(growth_->targetProgressEvent, "levels"),
            Variable(growth_->targetProgressEvent, "max"));
  // The target names the first line's top level.
  EXPECT_EQ(Variable(growth_->expansionSubtileEvent, "level"),
            std::to_string(registry_->machineLevels.front()->productStats->MaxLevel()));
}

TEST_F(BusinessGrowthTest, TheLookFollowsTheMapIndex) {
  struct Case {
    int levelId;
    const char* map;
    BussinessGrowthMode mode;
    bool worldMap;
  };
  const Case cases[] = {
      {0, "maps/town_0", BussinessGrowthMode::MINI, false},
      {5, "maps/town_5", BussinessGrowthMode::MINI, true},
      {6, "maps/town_6", BussinessGrowthMode::SMART, true},
      {8, "maps/harbour_1", BussinessGrowthMode::SMART, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    Make(c.levelId, c.map, true);
    EXPECT_EQ(growth_->mode, c.mode);
    const BussinessGrowthConfig& config = growth_->bussinessGrowthConfigs[static_cast<int>(c.mode)];
    auto* content =
        growth_->businessGrowthPopup->Content()->GetComponent<platform::RectTransform>();
    EXPECT_FLOAT_EQ(content->sizeDelta().y, config.contentHeight);
    // The map-pass row belongs to the later maps' look.
    EXPECT_EQ(Shown(growth_->battleDiamondLocalizeEvent), c.mode == BussinessGrowthMode::SMART);
    EXPECT_EQ(Shown(growth_->goToWorldMap), c.worldMap);
    Fresh();
  }
}

TEST_F(BusinessGrowthTest, InsideAGroupTheTopShowsTheNextMapOnItsLastMapTheNextArea) {
  Make(1, "maps/town_1", true);
  EXPECT_TRUE(growth_->mapContent->activeSelf());
  EXPECT_FALSE(growth_->nextMapContent->activeSelf());
  EXPECT_EQ(Variable(growth_->currentMapLocalizeEvent, "level_name"), "map_town_1");
  EXPECT_EQ(Variable(growth_->nextMapLocalizeEvent, "level_name"), "map_town_2");
  EXPECT_TRUE(Shown(growth_->nextMapLocalizeEvent));

  Fresh();
  Make(6, "maps/town_6", true);
  EXPECT_FALSE(growth_->mapContent->activeSelf());
  EXPECT_TRUE(growth_->nextMapContent->activeSelf());
  // No next map in this group: the name of a map that does not exist is not shown.
  EXPECT_FALSE(Shown(growth_->nextMapLocalizeEvent));
}

TEST_F(BusinessGrowthTest, PassGemsCountWhatTheGroupsMapsStillHold) {
  // Group 1 in Norway has two maps; values are truncated map by map.
  Order({ThemeType::THEME_OUR_TOWN, ThemeType::THEME_NORWAY, ThemeType::THEME_JAPAN});
  MapManager::Instance().Maps().at("maps/harbour_0")->battlePassStats = {20, 30};
  MapManager::Instance().Maps().at("maps/harbour_1")->battlePassStats = {20.9f, 30.5f};
  Make(7, "maps/harbour_0", true);
  LevelData& current = Data().GetLevelData(7);
  struct Case {
    const char* what;
    std::function<void()> change;
    int gems;
  };
  const Case cases[] = {
      {"the current map unclaimed, the other never entered", [] {}, 100},
      {"the current map's normal track claimed",
       [&] { current.battlePassData.isNormalReceived = true; }, 80},
      {"the other map entered with its gold track claimed",
       [&] { Data().GetLevelData(8).battlePassData.isGoldReceived = true; }, 50},
      {"every track claimed",
       [&] {
         current.battlePassData.isGoldReceived = true;
         Data().GetLevelData(8).battlePassData.isNormalReceived = true;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    Open();
    EXPECT_EQ(Variable(growth_->battleDiamondLocalizeEvent, "diamond_reward"),
              std::to_string(c.gems));
    EXPECT_EQ(Shown(growth_->battleDiamondLocalizeEvent), c.gems > 0);
    growth_->businessGrowthPopup->Hide();
  }
}

TEST_F(BusinessGrowthTest, TheFirstMapLeavesAtOnceLaterMapsAfterTheCountdownAndAnAd) {
  struct Case {
    int levelId;
    const char* map;
    bool countdown;
  };
  for (const Case& c : {Case{0, "maps/town_0", false}, Case{3, "maps/town_3", true}}) {
    SCOPED_TRACE(c.levelId);
    ads_.shown = 0;
    analytics_.passed.clear();
    Make(c.levelId, c.map, true);
    LevelData& left = *map_->levelData;
    Open();
    ASSERT_TRUE(growth_->businessGrowthBtn->Interactable());
    growth_->businessGrowthBtn->CallButtonEvent();
    if (c.countdown) {
      EXPECT_TRUE(growth_->interAdsContent->activeSelf());
      EXPECT_FALSE(growth_->businessGrowthBtn->Interactable());
      EXPECT_FALSE(growth_->noti->IsPlay()) << "nothing left to point at";
      std::vector<std::string> seen;
      for (int i = 0; i < 5; ++i) {
        if (i > 0) StepSeconds(0.7);
        seen.push_back(Variable(growth_->adsStart, "value"));
      }
      EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "2", "1", "1"}));
      EXPECT_EQ(ads_.shown, 0);
      EXPECT_EQ(Data().mapCurrentId, c.levelId) << "nothing moves before the countdown ends";
      // A second press while it runs changes nothing.
      growth_->Expand();
      StepSeconds(0.5);
      EXPECT_EQ(Variable(growth_->adsStart, "value"), "0");
    }
    EXPECT_EQ(ads_.shown, c.countdown ? 1 : 0);
    EXPECT_TRUE(left.isBuildDone);
    EXPECT_EQ(Data().mapCurrentId, c.levelId + 1);
    ASSERT_EQ(analytics_.passed.size(), 1u);
    EXPECT_EQ(analytics_.passed[0].levelId, c.levelId);
    EXPECT_TRUE(analytics_.passed[0].isBuildDone) << "logged with the record as completed";
    LevelData* next = nullptr;
    ASSERT_TRUE(Data().TryGetLevelData(c.levelId + 1, next));
    EXPECT_TRUE(next->isFirstStart);
    // Pressed again (a last tap before the scene goes): the save moves on once.
    growth_->CompleteMap();
    growth_->Expand();
    StepSeconds(4);
    EXPECT_EQ(Data().mapCurrentId, c.levelId + 1);
    EXPECT_EQ(ads_.shown, c.countdown ? 1 : 0);
    Fresh();
  }
}

TEST_F(BusinessGrowthTest, TheMiniMapScrollsToTheCurrentGroupsRow) {
  // Saved order Japan, Our Town, Norway: group 1 is played in Our Town. Rows list the last
  // group first, so from the bottom: Japan (group 0), Our Town (group 1), Norway.
  Order({ThemeType::THEME_JAPAN, ThemeType::THEME_OUR_TOWN, ThemeType::THEME_NORWAY});
  Make(8, "maps/harbour_1", true);
  platform::Transform& rows = growth_->contentMinimaps->transform();
  ASSERT_EQ(rows.childCount(), 3);
  EXPECT_EQ(rows.GetChild(2)->gameObject()->GetComponent<MiniMap>()->themeType,
            ThemeType::THEME_JAPAN);
  const float height =
      growth_->contentMinimaps->GetComponent<platform::RectTransform>()->rect().height;
  const float row =
      rows.GetChild(0)->gameObject()->GetComponent<platform::RectTransform>()->rect().height;
  // One row passed (Japan), then half of the current one.
  EXPECT_NEAR(growth_->MiniMapScrollPosition(), 1.5f * row / height, 1e-5);

  growth_->goToWorldMap->CallButtonEvent();
  EXPECT_TRUE(growth_->minimap->IsShow());
  EXPECT_EQ(Variable(growth_->mapNameEvent, "groupId"), "2");
  EXPECT_EQ(Variable(growth_->mapNameEvent, "mapName"), "theme_our_town");
  growth_->closeMiniMap->CallButtonEvent();
  EXPECT_FALSE(growth_->minimap->IsShow());
}
