// ResetGameState leaves nothing of one test (or run) for the next: every process-wide piece
// set at once, one reset, and each piece is as a fresh process has it.

#include "scenes/reset_game_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/load_scene_manager.h"
#include "common/timer_utils.h"
#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "core/interstitial_ads.h"
#include "core/list_event_channel.h"
#include "core/listener.h"
#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "data/local_data_custom.h"
#include "data/save_test_support.h"
#include "grid/grid.h"
#include "maps/map_manager.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/house_ad_network.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/sorting_layers.h"
#include "platform/storage.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "platform/url_opener.h"
#include "platform/vibration.h"
#include "progression/mobile_notification_manager.h"
#include "services/ads_analytics.h"
#include "services/ga_manager.h"
#include "services/level_analytics.h"
#include "services/remote_config_source.h"
#include "services/rewarded_ads_flow.h"
#include "ui/popup_analytics.h"
#include "ui/sound_manager.h"

namespace {

namespace fs = std::filesystem;

// One object implements four service interfaces with empty bodies, because the test never needs a
// call to do anything: each of the four pieces installs it and then compares its address with what
// Current() returns.
struct Stand : RewardedAds, InterstitialAds, PopupAnalytics, LevelAnalytics {
  void ShowRewardAds(AdsLocation, AdsCallBack) override {}
  void ShowInterstitial() override {}
  void LogUIAppear(const std::string&, PopupType) override {}
  void LogLevelPassed(const LevelData&) override {}
};

// One row of the table the test loops over. set runs twice, before each of the last two resets, so
// it has to work again after a reset and can't rely on what its first run left behind.
struct Piece {
  const char* name;
  std::function<void()> set;    // leaves state in the piece
  // Called once while the piece is set, where it must say false, and once after the last reset,
  // where it must say true. Probes run in table order, so one must not build or change a piece
  // that is checked further down; TryInstance, HasInstance and Created serve here because they ask
  // for an object without making it.
  std::function<bool()> fresh;  // as a fresh process has it
};

class ResetGameStateTest : public ::testing::Test {
 protected:
  // State left by tests run earlier in the same process goes first, so the first round of sets
  // starts from a known point.
  void SetUp() override { ResetGameState(); }
  void TearDown() override {
    // The reset comes while the members below are still alive. Several pieces hold plain pointers
    // to them, such as &stand_ or &notifications_, and these would dangle if they outlived the
    // fixture.
    ResetGameState();
    // Several sets and probes move the resource root to a fixture folder, so the root is put back
    // for the tests that follow.
    platform::Resources::SetRoot(oldRoot_);
  }

  // Read while the fixture is constructed, before SetUp resets anything, so it holds the root that
  // was in force before this test.
  fs::path oldRoot_ = platform::Resources::Root();
  save_testing::TempFolder folder_;
  Stand stand_;
  AdsAnalytics adsSink_;
  platform::HouseAdNetwork adSdk_;
  LevelData level_;
  // Counts how often the listener of the "event registry" piece hears INIT. A count above 0 after
  // a raise means the registration is still there.
  int gameEvents_ = 0;
  size_t shippedEffectChannels_ = 0;
  // The fixture keeps its own reference, so the clock lives on after the reset lets go of it and
  // no new clock can take the same address. The comparison by address depends on that; config_ and
  // random_ are held for the same reason.
  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
  std::shared_ptr<const RemoteConfigSource> config_ = std::make_shared<RemoteConfigSource>();
  platform::RecordedNotifications notifications_;
  std::shared_ptr<platform::RandomSource> random_ = std::make_shared<platform::SeededRandom>(7);
};

// The first round proves that the probes can tell a set piece from a fresh one, and the second
// proves the reset. Without the first, a set that did nothing or a probe that was true regardless
// would pass unnoticed.
TEST_F(ResetGameStateTest, EveryPieceIsFreshAfterOneReset) {
  // The pieces that read content need different roots, and the sets all run before the probes.
  // Each such lambda therefore chooses its root itself instead of relying on the one its neighbour
  // left.
  const fs::path events = fs::path(SNACKBAR_TEST_FIXTURES) / "events";
  const fs::path content = fs::path(SNACKBAR_TEST_FIXTURES) / "content";
  const fs::path shipped = SNACKBAR_TEST_ASSETS;
  const Piece pieces[] = {
      {"engine", [] { platform::CreateGameObject("Left over"); },
       [] { return platform::Engine::Instance().activeScene().Find("Left over") == nullptr; }},
      {"time", [] { platform::Engine::Instance().Step(1.f / 60); },
       [] { return platform::Time::frameCount() == 0 && platform::Time::time() == 0; }},
      {"application", [] { platform::Application::SetTargetFrameRate(24); },
       [] { return platform::Application::targetFrameRate() == 60; }},
      {"audio", [] { platform::AudioEngine::Instance().Mixer("Left over"); },
       [] { return platform::AudioEngine::Instance().FindMixer("Left over") == nullptr; }},
      {"localisation", [] { platform::Localization::Instance().SetSystemLanguage("vi"); },
       [] { return platform::Localization::TryInstance() == nullptr; }},
      {"drawing",
       [] {
         platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(64, 64), nullptr);
       },
       [] { return !platform::Graphics::installed(); }},
      {"screen", [] { platform::Screen::SetSize(320, 200); },
       [] { return platform::Screen::width() == 1080 && platform::Screen::height() == 1920; }},
      {"sorting layers", [] { platform::SortingLayers::Set({"Only"}); },
       [] { return platform::SortingLayers::names() != std::vector<std::string>{"Only"}; }},
      {"input",
       [] {
         // The press is only queued here; BeginFrame takes it in, so that button 0 reads as held
         // when the probe asks.
         platform::Input::PushPointerDown({5, 5});
         platform::Input::BeginFrame();
       },
       [] { return !platform::Input::GetMouseButton(0); }},
      {"timers", [] { TimerUtils::CreateTimer(nullptr, nullptr, 1, [] {}); },
       [] { return TimerUtils::coroutines().empty(); }},
      {"scene-load notifications",
       [] {
         KVR::Common::LoadSceneManager::OnSceneReady.Add(
             Listener<const std::string&>::Bind(nullptr, 1, [](const std::string&) {}));
       },
       [] { return KVR::Common::LoadSceneManager::OnSceneReady.empty(); }},
      {"save store",
       [this] {
         // The folder is chosen before the manager is first asked for, so the store is created
         // against the temporary folder.
         platform::Storage::SetDataFolder(folder_.path());
         DataManager::Instance();
       },
       [] { return !DataManager::HasInstance(); }},
      {"merchandise rate",
       [] { LocalDataCustom::SetMerchandiseRate([](UpgradeMerchandiseType) { return 3.f; }); },
       [] {
         // The installed function returns 3 for whatever type it is given, so asking for one type
         // is enough: 3 while it is installed, 1 once it is gone.
         return LocalDataCustom::GetMerchandiseRate(UpgradeMerchandiseType::CHANCE_TIPS) == 1.f;
       }},
      {"event registry",
       [this, events] {
         // The first round's probe leaves the count at 1. Starting again from 0 keeps that old
         // raise from failing the check after the last reset.
         gameEvents_ = 0;
         platform::Resources::SetRoot(events);
         GameManager::Instance().RegisterEvent(
             EventNameType::INIT, Listener<>::Bind(this, 1, [this] { ++gameEvents_; }));
       },
       [this, events] {
         platform::Resources::SetRoot(events);
         // The probe raises the event instead of inspecting the registry. With the listener still
         // registered the count goes from 0 to 1 and the piece is not fresh; with it gone the
         // count stays 0.
         GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::INIT)->RaiseEvent();
         return gameEvents_ == 0;
       }},
      {"channels", [] { ChannelAssets::Get<VoidEventChannel>("Left over"); },
       [] { return ChannelAssets::Find("Left over") == nullptr; }},
      {"map catalogue",
       [this, content] {
         platform::Resources::SetRoot(content);
         // Ties a catalogue entry to a member of this fixture, a pointer that must not survive
         // into the next test.
         MapManager::Instance().Maps().begin()->second->levelData = &level_;
       },
       [content] {
         platform::Resources::SetRoot(content);
         // Asking for the catalogue builds it again if the reset dropped it, and a newly built
         // first map has no level record attached.
         return MapManager::Instance().Maps().begin()->second->levelData == nullptr;
       }},
      {"grid",
       [content] {
         platform::Resources::SetRoot(content);
         // This relies on cell 0 not being a collider when the grid is built from the test
         // content; otherwise the probe would fail even after a proper reset.
         Grid::Instance().Cell(0).IsCollider = true;
       },
       [content] {
         platform::Resources::SetRoot(content);
         return !Grid::Instance().Cell(0).IsCollider;
       }},
      {"sound manager",
       [this, shipped] {
         platform::Resources::SetRoot(shipped);
         // The count is taken before the list is cleared, as it is what the probe expects a
         // rebuilt manager to load.
         shippedEffectChannels_ = SoundManager::Ins().effectChannels.size();
         SoundManager::Ins().effectChannels.clear();
       },
       [this, shipped] {
         platform::Resources::SetRoot(shipped);
         // A count of 0 would match a cleared list, so it is never accepted as fresh. With three
         // channels, say, the cleared list gives 0 against 3, and a reloaded one 3 against 3.
         return shippedEffectChannels_ > 0 &&
                SoundManager::Ins().effectChannels.size() == shippedEffectChannels_;
       }},
      {"templates",
       [] {
         // The builder itself is never run here, since the probe looks only for the name.
         platform::Templates::Register("Left over", [](platform::GameObject* parent) {
           return platform::CreateGameObject("Left over", parent);
         });
       },
       [] { return !platform::Templates::Has("Left over"); }},
      {"rewarded ads", [this] { RewardedAds::Install(&stand_); },
       [this] { return &RewardedAds::Current() != &stand_; }},
      {"interstitial ads", [this] { InterstitialAds::Install(&stand_); },
       [this] { return &InterstitialAds::Current() != &stand_; }},
      {"popup analytics", [this] { PopupAnalytics::Install(&stand_); },
       [this] { return &PopupAnalytics::Current() != &stand_; }},
      {"level analytics", [this] { LevelAnalytics::Install(&stand_); },
       [this] { return &LevelAnalytics::Current() != &stand_; }},
      {"ad analytics", [this] { AdsAnalytics::Install(&adsSink_); },
       [this] { return &AdsAnalytics::Current() != &adsSink_; }},
      {"ad platform", [this] { platform::AdPlatform::Install(&adSdk_); },
       [this] { return &platform::AdPlatform::Current() != &adSdk_; }},
      {"house ad settings", [] { platform::HouseAdNetwork::Shared().settings.instant = true; },
       [] { return !platform::HouseAdNetwork::Shared().settings.instant; }},
      {"rewarded outcome", [] { RewardedAdsFlow::Instance().CompleteAds(); },
       [] { return RewardedAdsFlow::Instance().GetAdsResult() == AdsResult::skip; }},
      {"remote config", [this] { RemoteConfigSource::Install(config_); },
       [this] { return &RemoteConfigSource::Current() != config_.get(); }},
      {"analytics manager", [] { GAManager::Instance(); },
       [] { return GAManager::Created() == nullptr; }},
      {"notifications", [this] { platform::Notifications::Install(&notifications_); },
       [this] { return &platform::Notifications::Current() != &notifications_; }},
      {"notification delay",
       [] { MobileNotificationManager::SetDelayOverride(std::chrono::seconds(5)); },
       [] { return !MobileNotificationManager::DelayOverride(); }},
      {"browser",
       [] { platform::UrlOpener::Install([](const std::string&, std::string*) { return true; }); },
       [] { return !platform::UrlOpener::Open("https://example.com"); }},
      {"vibration", [] { platform::Vibration::SetEnabled(false); },
       [] { return platform::Vibration::IsEnabled(); }},
      {"clock", [this] { platform::Clock::Set(clock_); },
       [this] { return &platform::Clock::Current() != clock_.get(); }},
      {"random", [this] { platform::Random::SetSource(random_); },
       [this] { return &platform::Random::Source() != random_.get(); }},
      {"data folder", [this] { platform::Storage::SetDataFolder(folder_.path()); },
       [this] { return platform::Storage::DataFolder() != folder_.path(); }},
  };
  // Everything is set before anything is checked, so the single reset faces all the pieces
  // together, and a set that undoes an earlier one shows up in the next loop.
  for (const Piece& p : pieces) p.set();
  // ASSERT stops at the first piece that still looks fresh, because the rest of the test would
  // prove nothing about it.
  for (const Piece& p : pieces) ASSERT_FALSE(p.fresh()) << p.name << ": the set-up left nothing";
  // Checking built some pieces again: set them once more.
  ResetGameState();
  for (const Piece& p : pieces) p.set();

  ResetGameState();
  // EXPECT lets the loop go on, so one run names each piece the reset missed.
  for (const Piece& p : pieces) EXPECT_TRUE(p.fresh()) << p.name;
}

}  // namespace
