// The game's windows drawn offscreen on the real templates, each over an empty screen: the
// panel fills the middle of the frame and the darkened background the rest.
// SNACKBAR_SCREENSHOT_DIR set: each frame is also written there (offline_revenue.png, ...), so
// two builds can be compared pixel by pixel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "maps/map_manager.h"
#include "platform/audio.h"
#include "platform/audio_silent_backend.h"
#include "platform/graphics.h"
#include "platform/localization.h"
#include "platform/pixel_image.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "progression/arena_pass_element.h"
#include "progression/arena_pass_ui.h"
#include "progression/business_growth_templates.h"
#include "progression/business_growth_ui.h"
#include "progression/daily_reward_templates.h"
#include "progression/daily_reward_ui.h"
#include "progression/efficient_operation_templates.h"
#include "progression/efficient_operation_ui.h"
#include "progression/gift_templates.h"
#include "progression/invite_helper_ask_ui.h"
#include "progression/invite_helper_infor_ui.h"
#include "progression/invite_helper_templates.h"
#include "progression/invite_helper_ui.h"
#include "progression/insufficient_gems_ui.h"
#include "progression/map_pass_element.h"
#include "progression/map_pass_templates.h"
#include "progression/map_pass_ui.h"
#include "progression/offline_revenue_templates.h"
#include "progression/offline_revenue_ui.h"
#include "progression/pass_reward_ui.h"
#include "progression/random_reward.h"
#include "progression/rate_us_templates.h"
#include "progression/rate_us_ui.h"
#include "progression/shop_templates.h"
#include "progression/shop_ui.h"
#include "progression/upgrade_merchandise_popup.h"
#include "progression/upgrade_merchandise_templates.h"
#include "progression/upgrade_popup.h"
#include "progression/upgrade_templates.h"
#include "services/piggy_bank_templates.h"
#include "services/piggy_bank_ui.h"
#include "ui/button_animation_base.h"
#include "ui/popup_animation_base.h"
#include "ui/quit_confirm_ui.h"
#include "ui/setting_templates.h"
#include "ui/setting_ui.h"
#include "upgrade_fixture.h"

namespace {

using platform::GameObject;
using upgrade_test::Gold;

// Size in pixels of the offscreen frame. The areas the test samples are worked out from these two
// numbers.
constexpr int kWidth = 1080, kHeight = 1920;

// Declared ahead because the types refer to each other in a ring: Builder takes the fixture,
// Window holds a Builder, and the fixture derives from a base parameterised on Window.
class PopupRenderTest;
// Builds a window on the canvas and gives back the popup to show, the game started.
using Builder = PopupAnimationBase* (*)(PopupRenderTest&);

// One case of the suite. The file name serves both as the picture's name and, stripped down, as
// the test's name, so it must differ from case to case. Only the pointer is kept, which suits the
// string literals used below.
struct Window {
  const char* file;
  Builder build;
};
// GoogleTest finds this by argument-dependent lookup and prints the file name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const Window& window, std::ostream* out) {
  *out << window.file;
}

// Each builder is static so that its address fits the plain function pointer in Window, and public
// so that the list at the end can name it. Being members, they can still reach the protected
// canvas and zone through the reference passed in. They share a pattern: data first, then the
// window, then StartGame, leaving the common Show to the test body.
class PopupRenderTest : public upgrade_test::UpgradeTest,
                        public ::testing::WithParamInterface<Window> {
 public:
  // The built UI is only the holder here; the popup that the test shows is one of its members.
  static PopupAnimationBase* Offline(PopupRenderTest& t) {
    t.BindCatalogue(6, 3);
    OfflineRevenueUI* offline = BuildOfflineRevenueUI(t.canvas_);
    t.StartGame();
    return offline->offlineRewardPopup;
  }
  static PopupAnimationBase* Growth(PopupRenderTest& t) {
    t.Data().mapCurrentId = 1;
    // The lines are given the fixture's own zone, since a local one would be gone once this
    // builder returns and the test goes on stepping frames.
    t.SpawnLines(t.BindMap("maps/town_0", 1), &t.zone_);
    BusinessGrowthUI* growth = BuildBusinessGrowthUI(t.canvas_);
    t.StartGame();
    return growth->businessGrowthPopup;
  }
  static PopupAnimationBase* Upgrades(PopupRenderTest& t) {
    // The template has to be registered before the Instantiate below can build from it.
    RegisterUpgradeTemplates();
    t.BindCatalogue(6, 2);
    t.Level().gold = Gold(250);
    t.Data().piggyBankData.diamondReward = 420;
    auto* popup =
        platform::Instantiate(kUpgradePopupTemplate, t.canvas_)->GetComponent<UpgradePopup>();
    t.StartGame();
    return popup;
  }
  static PopupAnimationBase* Piggy(PopupRenderTest& t) {
    RegisterPiggyBankTemplates();
    t.Data().piggyBankData.diamondReward = 120;  // not yet openable: the hint shows
    auto* popup =
        platform::Instantiate(kPiggyBankUITemplate, t.canvas_)->GetComponent<PiggyBankUI>();
    t.StartGame();
    return popup;
  }
  static PopupAnimationBase* Perks(PopupRenderTest& t) {
    RegisterUpgradeMerchandiseTemplates();
    // The shipped descriptions, so the picture reads as in play.
    const char* infos[] = {"merch_tip_chance",      "merch_gem_chance",  "merch_booster_effect",
                           "merch_offline_revenue", "merch_tip_size",    "merch_offline_time",
                           "merch_booster_time",    "merch_guest_speed", "merch_ad_reward"};
    std::vector<UpgradeMerchandiseStats>& lines = MapManager::Instance().upgradeMerchandises;
    // Stops at the shorter of the two lists, so a catalogue with fewer lines leaves names over and
    // one with more keeps its own text for the rest.
    for (size_t i = 0; i < lines.size() && i < std::size(infos); ++i) lines[i].info = infos[i];
    // Two different levels, 3 and 1, for the first two perks; the others keep what the fixture
    // gave them. Both indexes are unchecked, so the data must hold at least two entries.
    t.Data().upgradeMerchandiseDatas[0].level = 3;
    t.Data().upgradeMerchandiseDatas[1].level = 1;
    t.Data().diamond = 50;
    auto* popup = platform::Instantiate(kUpgradeMerchandisePopupTemplate, t.canvas_)
                      ->GetComponent<UpgradeMerchandisePopup>();
    t.StartGame();
    return popup;
  }
  static PopupAnimationBase* Shop(PopupRenderTest& t) {
    t.BindCatalogue(0, 3);
    t.Data().piggyBankData.diamondReward = 250;
    // One ad claim of the gems used, the x5 booster's only one too.
    t.Data().shopData.GetButtonShopData(ButtonType::ADS_GET_GEM)->claimCount = 1;
    t.Data().shopData.GetButtonShopData(ButtonType::ADS_X5_REVENUE)->claimCount = 1;
    // No fly callback is passed, as no gems are claimed while this picture is made.
    ShopUI* shop = AttachShop(t.canvas_, nullptr);
    t.StartGame();
    return shop;
  }
  static PopupAnimationBase* ShortOfGems(PopupRenderTest& t) {
    t.BindCatalogue(0, 3);
    // Attaching the shop also puts the short-of-gems window on the canvas, so the result is
    // dropped and that window is looked up by its type.
    AttachShop(t.canvas_, nullptr);
    t.StartGame();
    return t.canvas_->GetComponentInChildren<InsufficientGemsUI>();
  }
  static PopupAnimationBase* Daily(PopupRenderTest& t) {
    // Day 1 collected, days 2 and 3 waiting, the rest to come.
    std::vector<DayRewardData>& days = t.Data().dailyRewardData.dayRewardDatas;
    // The first flag says the day has come, the second that it was collected. Index 0 is day 1, so
    // indexes 1 and 2 are the two waiting days.
    days[0] = {true, true};
    days[1] = days[2] = {true, false};
    DailyRewardUI* popup = BuildDailyRewardUI(t.canvas_, MapManager::Instance().dailyRewardStats);
    t.StartGame();
    return popup;
  }
  static PopupAnimationBase* Gift(PopupRenderTest& t) {
    RandomReward* visitor = BuildRandomReward(t.canvas_, t.canvas_);
    t.StartGame();
    // The label is written directly, so the picture shows the same amount on each run; a window
    // without that label is left as it is.
    if (visitor->rewardAmountTxt) visitor->rewardAmountTxt->SetText("<sprite=0>+1.25K");
    return visitor->rewardPopup;
  }
  static PopupAnimationBase* RateUs(PopupRenderTest& t) {
    RateUsUI* popup = BuildRateUsUI(t.canvas_);
    t.StartGame();
    // The index counts from zero, so 3 is the fourth star.
    popup->ChangeStar(3);  // four stars chosen
    return popup;
  }
  static PopupAnimationBase* Boosts(PopupRenderTest& t) {
    t.BindCatalogue(6, 3);
    t.Data().diamond = 30;
    AttachEfficientOperation(t.canvas_);
    // The attach call's result is not used, so the window is found by position: it must be the
    // canvas's first child. Anything put on the canvas before it would break this lookup.
    auto* popup = t.canvas_->transform()
                      .GetChild(0)
                      ->gameObject()
                      ->GetComponent<EfficientOperationUI>();
    t.StartGame();
    return popup;
  }
  // The map pass on the test catalogue: group 0 in Our Town, maps 0 to 2 reached.
  static ArenaPassUI* Pass(PopupRenderTest& t) {
    // Both rewards grow from map to map: map 0 gets {5, 10}, map 1 {10, 20}, and so on to map 6
    // with {35, 70}. A map absent from the catalogue makes at() throw.
    float gems = 5;
    for (int m = 0; m < 7; ++m) {
      MapManager::Instance().Maps().at("maps/town_" + std::to_string(m))->battlePassStats = {
          gems, gems * 2};
      gems += 5;
    }
    t.Data().mapGroupThemeData.themeDatas = {
        {ThemeType::THEME_OUR_TOWN}, {ThemeType::THEME_JAPAN}, {ThemeType::THEME_NORWAY}};
    // Called for its effect alone, the returned level data being dropped: this is what marks the
    // three maps as reached.
    for (int id : {0, 1, 2}) t.Data().GetLevelData(id);
    t.Data().mapCurrentId = 2;
    t.SpawnLines(t.BindMap("maps/town_2", 2), &t.zone_);
    ArenaPassUI* arena = AttachMapPass(t.canvas_);
    t.StartGame();
    return arena;
  }
  // A wrapper is needed because Pass returns ArenaPassUI*, and a pointer to such a function does
  // not convert to Builder even though the class is a popup. Pass keeps the narrower type for the
  // two builders that click on through it.
  static PopupAnimationBase* PassOverview(PopupRenderTest& t) { return Pass(t); }
  // The group's pass after its free track was claimed, the reward window over it.
  static PopupAnimationBase* PassClaimed(PopupRenderTest& t) {
    ArenaPassUI* arena = Pass(t);
    arena->Show();
    // The clicks follow the player's path: the overview's first group opens its pass, then the
    // first element's claim brings up the reward window.
    arena->arenaPassElements.at(0)->btn->CallButtonEvent();
    arena->mapPassUI->passElements.at(0)->normal.claimBtn->CallButtonEvent();
    return arena->mapPassUI->passRewardUI;
  }
  static PopupAnimationBase* PassGroup(PopupRenderTest& t) {
    ArenaPassUI* arena = Pass(t);
    arena->Show();
    arena->arenaPassElements.at(0)->btn->CallButtonEvent();
    // Here the gold track is claimed instead of the normal one, and the reward window is hidden
    // again so that it does not cover the pass being pictured.
    arena->mapPassUI->passElements.at(0)->gold.claimBtn->CallButtonEvent();
    arena->mapPassUI->passRewardUI->Hide();
    return arena->mapPassUI;
  }
  // The later maps' look, with the gems still waiting in the group's pass.
  static PopupAnimationBase* GrowthPass(PopupRenderTest& t) {
    for (int m = 0; m < 7; ++m) {
      MapStats& map = *MapManager::Instance().Maps().at("maps/town_" + std::to_string(m));
      // A flat reward for each of the seven maps, unlike the rising one in Pass.
      map.battlePassStats = {10, 20};
    }
    t.Data().mapGroupThemeData.themeDatas = {
        {ThemeType::THEME_OUR_TOWN}, {ThemeType::THEME_JAPAN}, {ThemeType::THEME_NORWAY}};
    t.Data().mapCurrentId = 6;
    t.SpawnLines(t.BindMap("maps/town_6", 6), &t.zone_);
    BusinessGrowthUI* growth = BuildBusinessGrowthUI(t.canvas_);
    // An empty function rather than none: the window has something to call for the pass, though no
    // pass window is built here. It is set before StartGame so that it is in place when the window
    // starts.
    growth->openMapPass = [] {};
    t.StartGame();
    return growth->businessGrowthPopup;
  }
  // The helper windows with the shipped helpers' looks and texts, the record set to the state
  // each opens in.
  static void ShippedHelpers() {
    std::vector<CustomBuffStats>& helpers = MapManager::Instance().customBuffStats;
    const char* names[] = {"production", "revenue", "movement", "all"};
    // Names are matched to helpers by position, so the first one gets skeletons/helper_production,
    // helper_title_production and helper_desc_production. The order of the names must follow that
    // of the helper list.
    for (size_t i = 0; i < helpers.size() && i < std::size(names); ++i) {
      helpers[i].skeletonDataAsset = std::string("skeletons/helper_") + names[i];
      helpers[i].title = std::string("helper_title_") + names[i];
      helpers[i].description = std::string("helper_desc_") + names[i];
    }
    // The looks are the shipped ones; the fixture puts the content root back afterwards.
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
  }
  static PopupAnimationBase* Helpers(PopupRenderTest& t) {
    ShippedHelpers();
    AttachInviteHelper(t.canvas_);
    t.StartGame();
    // One attach call makes the whole set of helper windows; the three helper builders differ in
    // the record they set and in the type they pick out here.
    return t.canvas_->GetComponentInChildren<InviteHelperUI>(true);
  }
  static PopupAnimationBase* HelperAsk(PopupRenderTest& t) {
    // The record is written before the windows are attached and started, so they find it in place.
    // HelperInfo does the same with a first number of 185 instead of 0.
    t.Data().customPartTimeData = {0, 0, CustomBuffType::REVENUE_INCREASE};
    ShippedHelpers();
    AttachInviteHelper(t.canvas_);
    t.StartGame();
    return t.canvas_->GetComponentInChildren<InviteHelperAskUI>(true);
  }
  static PopupAnimationBase* HelperInfo(PopupRenderTest& t) {
    t.Data().customPartTimeData = {185, 0, CustomBuffType::ALL};
    ShippedHelpers();
    AttachInviteHelper(t.canvas_);
    t.StartGame();
    return t.canvas_->GetComponentInChildren<InviteHelperInforUI>(true);
  }
  static PopupAnimationBase* Quit(PopupRenderTest& t) {
    // Takes no canvas, unlike the other attach calls, so this popup does not depend on the one
    // made in SetUp.
    QuitConfirmUI* popup = AttachQuitConfirm();
    t.StartGame();
    return popup;
  }
  static PopupAnimationBase* Settings(PopupRenderTest& t) {
    SettingUI* popup = AttachSettings(t.canvas_);
    t.StartGame();
    return popup;
  }

 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    std::string error;
    // The drawing device must exist before the canvas is made. If it cannot be installed, the
    // assertion leaves SetUp and GoogleTest skips the test body.
    ASSERT_TRUE(platform::sdl::InstallOffscreen(kWidth, kHeight, &error)) << error;
    // Sounds played by the windows go to a silent backend, so no audio device is needed.
    platform::AudioEngine::Instance().SetBackend(std::make_unique<platform::SilentAudioBackend>(8));
    platform::Localization::Instance().SetFolder(
        (std::filesystem::path(SNACKBAR_TEST_ASSETS) / "localization").string());
    // A fixed language keeps the texts, and with them the pictures, independent of the machine's
    // own setting. Folder and language are both set before InitializeNow.
    platform::Localization::Instance().SetSystemLanguage("en");
    platform::Localization::Instance().InitializeNow();
    canvas_ = platform::ui::ScreenCanvas("Canvas");
  }

  GameObject* canvas_ = nullptr;
  // Kept in the fixture rather than in a builder because SpawnLines is handed its address.
  production_test::RecordingZone zone_;
};

// Light pixels of a rectangle (image rows from the top): a panel drawn there.
int LightPixels(const platform::PixelImage& frame, int x0, int y0, int x1, int y1) {
  int light = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const platform::Color32 c = frame.Get(x, y);
      // All three channels must pass, which takes in white and warm cream tones: (255, 240, 200)
      // counts, a mid grey of (128, 128, 128) does not. Alpha is ignored.
      light += c.r > 200 && c.g > 180 && c.b > 150 ? 1 : 0;
    }
  }
  return light;
}

TEST_P(PopupRenderTest, TheWindowDrawsItsPanelOverTheDarkenedScreen) {
  PopupAnimationBase* popup = GetParam().build(*this);
  ASSERT_NE(popup, nullptr);
  // One frame runs between the start of the game and Show, so the window is not opened in the very
  // step that built it.
  StepFrames(1);
  popup->Show();
  // Gives the opening animation time to run before the frame is read.
  StepSeconds(1.2);
  ASSERT_TRUE(popup->IsShow());

  platform::PixelImage frame;
  ASSERT_TRUE(platform::Graphics::device()->ReadPixels(frame));
  // Without the variable nothing is written. A failed write is reported but does not stop the
  // test, so the pixel checks below still run.
  if (const char* dir = std::getenv("SNACKBAR_SCREENSHOT_DIR")) {
    std::string error;
    EXPECT_TRUE(platform::sdl::SavePng(frame, std::string(dir) + "/" + GetParam().file, &error))
        << error;
  }
  // A quarter of the screen round the centre is mostly panel; the side edges are not.
  const int box = kWidth / 4;
  // With a width of 1080 the box is 270 pixels a side, from 405 to 675 across and 825 to 1095
  // down. Of its 72,900 pixels more than 24,300 must be light, which leaves room for icons,
  // buttons and text on the panel.
  EXPECT_GT(LightPixels(frame, kWidth / 2 - box / 2, kHeight / 2 - box / 2, kWidth / 2 + box / 2,
                        kHeight / 2 + box / 2),
            box * box / 3);
  // The strip is 16 pixels wide and runs the full height, 30,720 pixels, and not one may be light.
  // A panel reaching the edge or a bright background left undimmed would fail here.
  EXPECT_EQ(LightPixels(frame, 0, 0, 16, kHeight), 0) << "the darkened edge";
}

// A new window needs a builder above and an entry here; each entry runs as a test of its own with
// a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Windows, PopupRenderTest,
                         ::testing::Values(Window{"offline_revenue.png", &PopupRenderTest::Offline},
                                           Window{"business_growth.png", &PopupRenderTest::Growth},
                                           Window{"upgrades.png", &PopupRenderTest::Upgrades},
                                           Window{"piggy_bank.png", &PopupRenderTest::Piggy},
                                           Window{"settings.png", &PopupRenderTest::Settings},
                                           Window{"perks.png", &PopupRenderTest::Perks},
                                           Window{"shop.png", &PopupRenderTest::Shop},
                                           Window{"insufficient_gems.png",
                                                  &PopupRenderTest::ShortOfGems},
                                           Window{"daily_reward.png", &PopupRenderTest::Daily},
                                           Window{"visitor_gift.png", &PopupRenderTest::Gift},
                                           Window{"rate_us.png", &PopupRenderTest::RateUs},
                                           Window{"boosts.png", &PopupRenderTest::Boosts},
                                           Window{"invite_helper.png", &PopupRenderTest::Helpers},
                                           Window{"invite_helper_ask.png",
                                                  &PopupRenderTest::HelperAsk},
                                           Window{"invite_helper_info.png",
                                                  &PopupRenderTest::HelperInfo},
                                           Window{"quit_confirm.png", &PopupRenderTest::Quit},
                                           Window{"map_pass.png", &PopupRenderTest::PassOverview},
                                           Window{"map_pass_group.png",
                                                  &PopupRenderTest::PassGroup},
                                           Window{"map_pass_claim.png",
                                                  &PopupRenderTest::PassClaimed},
                                           Window{"business_growth_pass.png",
                                                  &PopupRenderTest::GrowthPass}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           // Test names must be unique and plain, so the extension is cut at the
                           // first dot and the underscores are removed: map_pass_group.png becomes
                           // mappassgroup. Two files differing only in underscores or extension
                           // would clash.
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
