// The ad wrapper: set-up per kind, reloads with back-off on a stepped clock, interstitial
// capping, a channel raise for every SDK callback, and the ad revenue report.

#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/house_ad_network.h"
#include "platform/resources.h"
#include "services/ads_analytics.h"
#include "services/scripted_ad_sdk.h"
#include "support/engine_fixture.h"

namespace {

using KVR::MaxMediation::AdsConfig;
using KVR::MaxMediation::AdsManager;
using KVR::MaxMediation::Channel;
using platform::AdKind;

// Hands out the address of the object behind the reference that Get returns, so ChannelAssets
// keeps ownership and nothing here frees it.
Channel Named(const std::string& name) {
  return &ChannelAssets::Get<KVR::Events::VoidEventChannelSO>(name);
}

// Every kind on, every callback on a channel of its own.
std::unique_ptr<AdsConfig> FullConfig() {
  // Starts from a default AdsConfig; a field that isn't set below keeps the default of its type.
  // Each call returns a new config, owned by the caller until it is moved into a manager.
  auto c = std::make_unique<AdsConfig>();
  c->sdkKey = "key";
  c->banner_isUse = c->inter_isUse = c->reward_isUse = c->openApp_isUse = true;
  c->banner_id = "b";
  c->inter_id = "i";
  c->reward_id = "r";
  c->openApp_id = "o";
  // Pointers to members let the loop below fill the channels without naming each one twice. A
  // channel added to AdsConfig has to be added here too before a test can listen to it.
  Channel AdsConfig::*all[] = {
      &AdsConfig::banner_OnAdLoadedEvent,        &AdsConfig::banner_OnAdRevenuePaidEvent,
      &AdsConfig::inter_OnAdLoadedEvent,         &AdsConfig::inter_OnAdLoadFailedEvent,
      &AdsConfig::inter_OnAdDisplayedEvent,      &AdsConfig::inter_OnAdHiddenEvent,
      &AdsConfig::inter_OnAdDisplayFailedEvent,  &AdsConfig::inter_OnAdClickedEvent,
      &AdsConfig::reward_OnAdLoadedEvent,        &AdsConfig::reward_OnAdLoadFailedEvent,
      &AdsConfig::reward_OnAdDisplayedEvent,     &AdsConfig::reward_OnAdHiddenEvent,
      &AdsConfig::reward_OnAdDisplayFailedEvent, &AdsConfig::reward_OnAdReceivedRewardEvent,
      &AdsConfig::reward_OnAdRevenuePaidEvent,   &AdsConfig::appOpen_OnAdLoadedEvent,
      &AdsConfig::appOpen_OnAdLoadFailedEvent,   &AdsConfig::appOpen_OnAdHiddenEvent,
      &AdsConfig::appOpen_OnAdDisplayFailedEvent};
  // The position in the table becomes the channel's name: banner_OnAdLoadedEvent gets "test ad
  // channel 0" and the nineteenth entry, appOpen_OnAdDisplayFailedEvent, gets "test ad channel
  // 18". With no two members sharing a name, a callback wired to the wrong channel leaves the
  // right one's counter at 0.
  int n = 0;
  for (Channel AdsConfig::*member : all)
    (*c).*member = Named("test ad channel " + std::to_string(n++));
  return c;
}

// One AdImpression call, copied so that it can be checked after the call has returned.
struct Impression {
  std::string platform, source, unit, format, currency;
  double value;
};

struct RecordingSink : AdsAnalytics {
  std::vector<Impression> impressions;
  void AdImpression(const std::string& p, const std::string& s, const std::string& u,
                    const std::string& f, double v, const std::string& c) override {
    // The braces fill Impression in its own member order, where the currency comes before the
    // value; the call has them the other way round. Four strings in a row would compile in any
    // order, so keep this line in step with the struct.
    impressions.push_back({p, s, u, f, c, v});
  }
};

// Puts the scripted SDK in place of a real one. A test builds a manager with Make, fires SDK
// callbacks through sdk_.Of(kind), steps the clock, then reads the recorded calls and the
// counters.
class AdsManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to come before any Make, because Setup already initialises the SDK and starts loads.
    // Only a pointer to the member is handed over, so TearDown takes it out again before the
    // fixture dies.
    platform::AdPlatform::Install(&sdk_);
  }
  void TearDown() override {
    platform::AdPlatform::Install(nullptr);
    // A sink installed by a test is a local of its body and is gone by now, so its pointer must
    // not stay installed for the next test.
    AdsAnalytics::Install(nullptr);
    EngineTest::TearDown();
  }
  // A null config is accepted and stands for a missing one. The manager belongs to its game
  // object, so the returned reference is good only as long as that object lives.
  AdsManager& Make(std::unique_ptr<AdsConfig> config) {
    auto* manager = platform::CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    manager->Setup(std::move(config));
    return *manager;
  }
  // Adds a listener that counts raises and returns the counter's index in counters_, to be read as
  // *counters_[index]. Only raises after this call are counted. The listener shares ownership of
  // the counter, so neither the fixture nor the channel can leave the other with a dead one.
  int Raises(Channel channel) {
    auto count = std::make_shared<int>(0);
    channel->AddEvent(Listener<>::Bind(count.get(), 1, [count] { ++*count; }));
    counters_.push_back(count);
    return static_cast<int>(counters_.size()) - 1;
  }

  ads_testing::ScriptedAdSdk sdk_;
  std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(AdsManagerTest, SetupInitialisesAndLoadsEachKindInUse) {
  Make(FullConfig());
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) {
    EXPECT_EQ(sdk_.Times("load", kind).size(), 1u) << platform::AdKindName(kind);
  }
  // The banner is recorded under "banner" rather than "load", which is why it isn't in the loop
  // above.
  EXPECT_EQ(sdk_.Times("banner", AdKind::Banner).size(), 1u);
  // The first recorded call carries the SDK key, so initialisation came before every load.
  EXPECT_EQ(sdk_.calls.front().what, "key");
}

TEST_F(AdsManagerTest, FailedLoadsBackOffAndASuccessStartsOver) {
  AdsManager& manager = Make(FullConfig());
  // App open ads are left out because their failed load is retried at once, without a back-off.
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    // Fails the current load and returns the seconds until the next one is asked for. If none
    // comes, the last recorded load is no later than failedAt, so the result is zero or less and
    // the comparison fails.
    auto failOnce = [&] {
      const size_t loads = sdk_.Times("load", kind).size();
      const double failedAt = platform::Time::time();
      sdk_.Of(kind).loadFailed();
      // The limit of 100 s ends the loop when no reload comes, and still leaves room for the
      // longest expected wait of 64 s.
      while (sdk_.Times("load", kind).size() == loads && platform::Time::time() < failedAt + 100) {
        // A reload can be seen up to one frame after it is due, so the tolerance of 0.13 below is
        // just over this step of 0.125.
        StepFrames(1, 0.125f);
      }
      return sdk_.Times("load", kind).back() - failedAt;
    };
    // The wait doubles with each failure in a row and stops growing at 64 s: the sixth failure
    // gives 64, and the seventh gives 64 again instead of 128.
    for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
      EXPECT_NEAR(failOnce(), expected, 0.13) << platform::AdKindName(kind);
    }
    // The attempt counter itself isn't capped: after seven failures it stands at 7, although the
    // wait stopped growing at the sixth.
    EXPECT_EQ(kind == AdKind::Rewarded ? manager.reward_retryAttempt : manager.inter_retryAttempt,
              7);
    // A loaded ad sets the count back, so the next failure waits 2 s again and not 64.
    sdk_.Of(kind).loaded();
    EXPECT_NEAR(failOnce(), 2.0, 0.13) << platform::AdKindName(kind) << " after a success";
  }
}

TEST_F(AdsManagerTest, AReloadDueWhileTheManagerIsSwitchedOffComesWhenItIsBackOn) {
  AdsManager& manager = Make(FullConfig());
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    const size_t loads = sdk_.Times("load", kind).size();
    sdk_.Of(kind).loadFailed();
    manager.gameObject()->SetActive(false);
    // A first failure is retried after 2 s, so 5 s puts the due time well inside the switched-off
    // stretch.
    StepSeconds(5);
    EXPECT_EQ(sdk_.Times("load", kind).size(), loads) << platform::AdKindName(kind);
    manager.gameObject()->SetActive(true);
    // The overdue reload has to come in the first frame after switching on, and just once; the 2 s
    // wait doesn't start again.
    StepFrames(1);
    EXPECT_EQ(sdk_.Times("load", kind).size(), loads + 1) << platform::AdKindName(kind);
  }
}

TEST_F(AdsManagerTest, InterstitialsAreCappedAfterEachShownAd) {
  AdsManager& manager = Make(FullConfig());
  sdk_.ready[static_cast<int>(AdKind::Interstitial)] = true;
  sdk_.ready[static_cast<int>(AdKind::Rewarded)] = true;
  StepFrames(1);
  // Nothing shown yet: the first ready interstitial may show at once.
  EXPECT_TRUE(manager.HasInterstitial());
  // Moves the clock far from its start, so the wait checked below can only be counted from the
  // rewarded ad.
  StepSeconds(100);
  // A rewarded ad holds back interstitials as well, and for longer than an interstitial does:
  // about 20 s against about 15 s.
  manager.ShowReward();
  const double rewardAt = platform::Time::time();
  struct Step {
    double at;  // seconds after the rewarded ad
    bool hasInterstitial;
  };
  for (Step s : {Step{19.5, false}, Step{20.5, true}}) {
    // Steps to a moment measured from the rewarded ad, not by a fixed amount, so rounding in one
    // step doesn't carry into the next: 19.5 s first, then about 1 s more.
    StepSeconds(rewardAt + s.at - platform::Time::time());
    EXPECT_EQ(manager.HasInterstitial(), s.hasInterstitial) << s.at << " s after a rewarded ad";
  }
  manager.ShowInterstitial();
  manager.ShowInterstitial();  // capped: not shown again
  EXPECT_EQ(sdk_.Times("show", AdKind::Interstitial).size(), 1u);
  // The 15 s wait after an interstitial is bracketed by half a second on each side: still closed
  // at 14.5 s, open at 15.5 s.
  StepSeconds(14.5);
  EXPECT_FALSE(manager.HasInterstitial());
  StepSeconds(1);
  EXPECT_TRUE(manager.HasInterstitial());
  // Not ready: nothing is shown, whatever the clock says.
  sdk_.ready[static_cast<int>(AdKind::Rewarded)] = false;
  manager.ShowReward();
  // The one show is the earlier one that started the 20 s wait.
  EXPECT_EQ(sdk_.Times("show", AdKind::Rewarded).size(), 1u);
}

TEST_F(AdsManagerTest, EveryCallbackRaisesItsChannelAndReloadsWhereDue) {
  using Callback = std::function<void()> platform::AdCallbacks::*;
  // One SDK callback, the channel it must raise, and whether a new load is asked for before the
  // callback returns. A failed interstitial or rewarded load has false here since it waits for its
  // back-off, while a failed app open load has true.
  struct Case {
    AdKind kind;
    Callback callback;
    Channel AdsConfig::*channel;
    bool reloads;  // at once
  };
  const Case cases[] = {
      {AdKind::Banner, &platform::AdCallbacks::loaded, &AdsConfig::banner_OnAdLoadedEvent, false},
      {AdKind::Interstitial, &platform::AdCallbacks::loaded, &AdsConfig::inter_OnAdLoadedEvent,
       false},
      {AdKind::Interstitial, &platform::AdCallbacks::displayed,
       &AdsConfig::inter_OnAdDisplayedEvent, false},
      {AdKind::Interstitial, &platform::AdCallbacks::clicked, &AdsConfig::inter_OnAdClickedEvent,
       false},
      {AdKind::Interstitial, &platform::AdCallbacks::hidden, &AdsConfig::inter_OnAdHiddenEvent,
       true},
      {AdKind::Interstitial, &platform::AdCallbacks::displayFailed,
       &AdsConfig::inter_OnAdDisplayFailedEvent, true},
      {AdKind::Interstitial, &platform::AdCallbacks::loadFailed,
       &AdsConfig::inter_OnAdLoadFailedEvent, false},
      {AdKind::Rewarded, &platform::AdCallbacks::loaded, &AdsConfig::reward_OnAdLoadedEvent, false},
      {AdKind::Rewarded, &platform::AdCallbacks::displayed, &AdsConfig::reward_OnAdDisplayedEvent,
       false},
      {AdKind::Rewarded, &platform::AdCallbacks::receivedReward,
       &AdsConfig::reward_OnAdReceivedRewardEvent, false},
      {AdKind::Rewarded, &platform::AdCallbacks::hidden, &AdsConfig::reward_OnAdHiddenEvent, true},
      {AdKind::Rewarded, &platform::AdCallbacks::displayFailed,
       &AdsConfig::reward_OnAdDisplayFailedEvent, true},
      {AdKind::Rewarded, &platform::AdCallbacks::loadFailed, &AdsConfig::reward_OnAdLoadFailedEvent,
       false},
      {AdKind::AppOpen, &platform::AdCallbacks::loaded, &AdsConfig::appOpen_OnAdLoadedEvent, false},
      {AdKind::AppOpen, &platform::AdCallbacks::loadFailed, &AdsConfig::appOpen_OnAdLoadFailedEvent,
       true},
      {AdKind::AppOpen, &platform::AdCallbacks::hidden, &AdsConfig::appOpen_OnAdHiddenEvent, true},
      {AdKind::AppOpen, &platform::AdCallbacks::displayFailed,
       &AdsConfig::appOpen_OnAdDisplayFailedEvent, true},
  };
  // All cases share one manager. That works because no channel appears in two cases, so a counter
  // can't be raised by a later one.
  AdsManager& manager = Make(FullConfig());
  for (const Case& c : cases) {
    const int counter = Raises((*manager.config).*c.channel);
    // The clock isn't stepped between here and the check, so a reload still waiting from an
    // earlier failed load can't slip into this case's count.
    const size_t loads = sdk_.Times("load", c.kind).size();
    (sdk_.Of(c.kind).*c.callback)();
    EXPECT_EQ(*counters_[counter], 1) << platform::AdKindName(c.kind);
    EXPECT_EQ(sdk_.Times("load", c.kind).size() - loads, c.reloads ? 1u : 0u)
        << platform::AdKindName(c.kind);
  }
}

TEST_F(AdsManagerTest, RevenueIsReportedOnlyWhileOnline) {
  RecordingSink sink;
  AdsAnalytics::Install(&sink);
  Make(FullConfig());
  // The same record is sent for both kinds. It has no platform and no currency, so those two
  // values in the report are filled in on the way to the sink.
  const platform::AdRevenue paid{0.25, "House", "r", "rewarded"};
  for (AdKind kind : {AdKind::Banner, AdKind::Rewarded}) {
    const size_t before = sink.impressions.size();
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    sdk_.Of(kind).revenuePaid(paid);
    EXPECT_EQ(sink.impressions.size(), before) << "offline";
    platform::Application::SetInternetReachability(
        platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    sdk_.Of(kind).revenuePaid(paid);
  }
  // One report for the banner and one for the rewarded ad, both sent online; the two offline ones
  // are dropped, not kept for later.
  ASSERT_EQ(sink.impressions.size(), 2u);
  const Impression& i = sink.impressions.back();
  EXPECT_EQ(i.platform, "AppLovin");
  EXPECT_EQ(i.source, "House");
  EXPECT_EQ(i.unit, "r");
  EXPECT_EQ(i.format, "rewarded");
  EXPECT_DOUBLE_EQ(i.value, 0.25);
  EXPECT_EQ(i.currency, "USD");
}

TEST_F(AdsManagerTest, BlockedOrMissingConfigTurnsEveryAdOff) {
  std::unique_ptr<AdsConfig> blocked = FullConfig();
  blocked->isBlockAds = true;
  // The listener has to be added now, as the config is moved into the manager in the loop.
  const int raised = Raises(blocked->reward_OnAdLoadedEvent);
  // The loop goes over pointers because elements of a braced list are const and a unique_ptr
  // couldn't be moved out of one. The null pointer stands for the missing config.
  for (std::unique_ptr<AdsConfig>* config :
       {&blocked, static_cast<std::unique_ptr<AdsConfig>*>(nullptr)}) {
    AdsManager& manager = Make(config ? std::move(*config) : nullptr);
    manager.ShowInterstitial();
    manager.ShowReward();
    manager.ShowOpenApp();
    manager.ShowBanner();
    manager.LoadRewardedAd();
    // Gives a delayed load time to show itself before the recorded calls are checked.
    StepSeconds(5);
    EXPECT_FALSE(manager.HasBanner() || manager.HasInterstitial() || manager.HasReward() ||
                 manager.HasOpenApp());
  }
  // Not even the initialisation reached the SDK, for either config.
  EXPECT_TRUE(sdk_.calls.empty());
  EXPECT_EQ(*counters_[raised], 0);
  EXPECT_TRUE(LogContains("Create <color=yellow>Ads config</color> SO"));
}

// The manager on the house network, instant ads, 2 s loads.
class HouseAdsManagerTest : public testing_support::EngineTest {
 protected:
  AdsManager& Make() {
    platform::GameObject* host = platform::CreateGameObject("AdsManager");
    // A scene load destroys the objects of the old scene, and one test below loads scenes between
    // ads; the manager and its pending reload have to outlive that.
    platform::DontDestroyOnLoad(host);
    auto* manager = host->AddComponent<AdsManager>();
    manager->Setup(FullConfig());
    return *manager;
  }
  // Steps until a rewarded ad is ready, for at most `seconds`.
  bool ReadyWithin(const AdsManager& manager, double seconds) {
    // The time is game time, which moves only through StepFrames, so the loop ends after a fixed
    // number of frames even if no ad comes.
    const double until = platform::Time::time() + seconds;
    while (!manager.HasReward() && platform::Time::time() < until) StepFrames(1, 0.25f);
    return manager.HasReward();
  }
  platform::HouseAdNetwork& net_ = platform::HouseAdNetwork::Shared();
};

TEST_F(HouseAdsManagerTest, AThrowingListenerNeitherKeepsTheAdOpenNorStopsTheReload) {
  net_.settings.instant = true;
  AdsManager& manager = Make();
  // The four channels raised in the course of one rewarded ad, so the exception strikes at a
  // different stage in each round.
  for (Channel AdsConfig::*channel :
       {&AdsConfig::reward_OnAdDisplayedEvent, &AdsConfig::reward_OnAdRevenuePaidEvent,
        &AdsConfig::reward_OnAdReceivedRewardEvent, &AdsConfig::reward_OnAdHiddenEvent}) {
    ASSERT_TRUE(ReadyWithin(manager, 5));
    Channel thrower = (*manager.config).*channel;
    thrower->AddEvent(Listener<>::Bind(this, 1, [] { throw std::runtime_error("reward lost"); }));
    // Cleared so that the message found below must come from this round's exception.
    log_.clear();
    EXPECT_NO_THROW(manager.ShowReward());
    EXPECT_FALSE(net_.showing());
    EXPECT_TRUE(LogContains("ad callback failed: reward lost"));
    // Without this the listener would throw again in the later rounds and blur which stage is
    // being tried.
    thrower->RemoveAllEvents();
    EXPECT_TRUE(ReadyWithin(manager, 5)) << "the next ad never loaded";
  }
}

TEST_F(HouseAdsManagerTest, ARewardedAdIsReadyAgainAfterEveryShowAndFailedLoadAcrossScenes) {
  net_.settings.instant = true;
  net_.settings.fill = 60;
  net_.settings.loadFailure = 10;
  // An empty builder is enough: what matters is that the old scene is torn down.
  platform::Engine::Instance().scenes().Register("Next", [](platform::Scene&) {});
  AdsManager& manager = Make();
  int failures = 0;
  manager.config->reward_OnAdLoadFailedEvent->AddEvent(
      Listener<>::Bind(this, 2, [&failures] { ++failures; }));
  // Failed loads wait 2, 4, 8, 16, 32 and then 64 s each, so ten in a row add up to 382 s, well
  // under the limit of 600.
  for (int cycle = 0; cycle < 150; ++cycle) {
    // Ten failed loads in a row fit in this; the network's draws are seeded.
    ASSERT_TRUE(ReadyWithin(manager, 600)) << "cycle " << cycle;
    manager.ShowReward();
    // Every fifth cycle, 30 times in all, the scene changes right after the show, while the next
    // ad is still on its way.
    if (cycle % 5 == 0) platform::Engine::Instance().scenes().LoadScene("Next");
  }
  // Enough loads failed, several in a row, or the back-off was hardly walked.
  EXPECT_GT(failures, 50);
  EXPECT_GE(manager.reward_retryAttempt + failures, 50);
}

TEST(AdsConfigTest, ShippedConfigRaisesTheChannelsTheRewardedFlowHears) {
  // There is no fixture here to put the asset root back, so the test saves it and restores it at
  // the end.
  const std::filesystem::path old = platform::Resources::Root();
  platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
  GameManager& gm = GameManager::Instance();
  std::unique_ptr<AdsConfig> config = AdsConfig::Load(AdsConfig::AssetName);
  EXPECT_TRUE(config->reward_isUse && config->inter_isUse);
  // Pointers are compared, not names: the game hears an ad only if the config raises the very
  // channel object that the game manager holds.
  EXPECT_EQ(config->reward_OnAdDisplayedEvent, gm.adloadDisplayedEvent);
  EXPECT_EQ(config->reward_OnAdDisplayFailedEvent, gm.adloadDisplayFailedEvent);
  EXPECT_EQ(config->reward_OnAdLoadFailedEvent, gm.adLoadFailedEvent);
  EXPECT_EQ(config->reward_OnAdHiddenEvent, gm.adLoadHideEvent);
  EXPECT_EQ(config->reward_OnAdReceivedRewardEvent, gm.adReceivedRewardEvent);
  EXPECT_EQ(config->appOpen_OnAdHiddenEvent, gm.openAdLoadHideEvent);
  platform::Resources::SetRoot(old);
}

TEST(AdsConfigTest, BadFieldIsNamedWithItsFile) {
  const platform::Json cases[] = {
      platform::Json::parse(R"({"reward_isUse": "yes"})"),
      platform::Json::parse(R"({"inter_interval": -3})"),
      platform::Json::parse(R"({"banner_backgroundColor": [1, 1]})"),
  };
  // Runs parallel to cases: entry i names the field that is wrong in case i, being a string for a
  // bool, a negative interval and a colour with only two numbers.
  const char* fields[] = {"reward_isUse", "inter_interval", "banner_backgroundColor"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    try {
      // The JSON is already parsed, so the file name serves only to be reported in the error.
      AdsConfig::FromJson(cases[i], "ads_config_android.json");
      ADD_FAILURE() << fields[i] << " was accepted";
    } catch (const platform::ContentError& e) {
      EXPECT_EQ(e.file(), "ads_config_android.json");
      // Looks for the name inside the field, so an error that adds more detail to it still passes.
      EXPECT_NE(e.field().find(fields[i]), std::string::npos) << e.what();
    }
  }
}

}  // namespace
