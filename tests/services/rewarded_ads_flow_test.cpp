// The rewarded flow on the house-ad network: what a caller gets back and what analytics hears
// for a watched view, an early close, a newer request, no ad ready and a failed load.

#include "services/rewarded_ads_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/game_manager.h"
#include "data/save_store_fixture.h"
#include "platform/engine.h"
#include "platform/house_ad_network.h"
#include "platform/resources.h"
#include "services/ads_analytics.h"
#include "services/ads_manager.h"
#include "services/loading_ui.h"

namespace {

using KVR::MaxMediation::AdsConfig;
using KVR::MaxMediation::AdsManager;

// Writes each analytics call as one line into a journal it does not own. The fixture adds the game
// events and the caller's callback to the same list, so one comparison checks both what was
// reported and in what order.
struct JournalSink : AdsAnalytics {
  std::vector<std::string>* journal;
  explicit JournalSink(std::vector<std::string>* j) : journal(j) {}
  void ShowRewardedAds(bool online, AdsLocation p) override {
    journal->push_back(std::string("show_rewarded_ads ") + (online ? "True " : "False ") +
                       AdsLocationName(p));
  }
  void RewardedAdsSuccess(AdsLocation p, AdsResult r) override {
    journal->push_back(std::string("rewarded_ads_success ") + AdsLocationName(p) + " " +
                       AdsResultName(r));
  }
  void LastPlacement(AdsLocation p) override {
    journal->push_back(std::string("last_placement ") + AdsLocationName(p));
  }
  void TotalRewardedAds(int n) override {
    journal->push_back("total_rewarded_ads " + std::to_string(n));
  }
};

class RewardedAdsFlowTest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
    AdsAnalytics::Install(&sink_);
    GameManager& gm = GameManager::Instance();
    gm.adDisplayed->AddEvent(
        Listener<>::Bind(this, 1, [this] { journal_.push_back("adDisplayed"); }));
    gm.adDisplayedFailed->AddEvent(
        Listener<>::Bind(this, 2, [this] { journal_.push_back("adDisplayedFailed"); }));
    // A load takes one game second, so the StepSeconds(1.5) in the tests is enough for an ad to
    // become ready.
    network().settings.loadSeconds = 1;
    // Keeps the showing instead of ending it: the ad stays open until the test calls close on it,
    // with true for a view watched to the end.
    network().SetPresenter(
        [this](platform::HouseAdNetwork::Showing s) { showing_ = std::move(s); });
    std::unique_ptr<AdsConfig> config = AdsConfig::Load(AdsConfig::AssetName);
    manager_ = platform::CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    manager_->Setup(std::move(config));
  }
  // The sink is a member of this fixture, so it is uninstalled before the fixture goes.
  void TearDown() override {
    AdsAnalytics::Install(nullptr);
    SaveStoreTest::TearDown();
    platform::Resources::SetRoot(oldRoot_);
  }
  static platform::HouseAdNetwork& network() { return platform::HouseAdNetwork::Shared(); }
  void Request(AdsLocation where) {
    flow_.ShowRewardAds(where, [this](AdsResult r) {
      journal_.push_back(std::string("callback ") + AdsResultName(r));
    });
  }

  std::filesystem::path oldRoot_ = platform::Resources::Root();
  std::vector<std::string> journal_;
  JournalSink sink_{&journal_};
  RewardedAdsFlow flow_;
  AdsManager* manager_ = nullptr;
  platform::HouseAdNetwork::Showing showing_;
};

TEST_F(RewardedAdsFlowTest, WatchedToTheEndPaysAndClosedEarlySkips) {
  struct Case {
    bool watched;
    const char* result;
  };
  // Starts from the count the save already holds. A shown ad adds one whether it is watched or
  // skipped, so from 0 the two passes report 1 and then 2.
  int views = Data().logData.adsRewardCount;
  for (Case c : {Case{true, "success"}, Case{false, "skip"}}) {
    // The first pass waits for the load begun in SetUp, the second for the one that follows the
    // closed ad.
    StepSeconds(1.5);
    ASSERT_TRUE(manager_->HasReward());
    journal_.clear();
    Request(AdsLocation::reset_marketing_time);
    ++views;
    const std::vector<std::string> shown = {
        "show_rewarded_ads True reset_marketing_time", "last_placement reset_marketing_time",
        "total_rewarded_ads " + std::to_string(views), "adDisplayed"};
    EXPECT_EQ(journal_, shown) << "nothing comes back while the ad plays";
    showing_.close(c.watched);
    // Closing adds just two lines to those from the showing: analytics first, then the caller's
    // callback.
    std::vector<std::string> all = shown;
    all.push_back(std::string("rewarded_ads_success reset_marketing_time ") + c.result);
    all.push_back(std::string("callback ") + c.result);
    EXPECT_EQ(journal_, all);
    EXPECT_EQ(Data().logData.adsRewardCount, views);
    EXPECT_EQ(flow_.GetAdsResult(), c.watched ? AdsResult::success : AdsResult::skip);
  }
}

TEST_F(RewardedAdsFlowTest, InstantAdsPayBeforeTheRequestReturns) {
  network().settings.instant = true;
  StepSeconds(1.5);
  // No frame is stepped between the request and the next check, so the callback must have run
  // inside the call. That ad is used up by then, and a further second of loading makes the next
  // one ready.
  Request(AdsLocation::ads_booster);
  EXPECT_EQ(journal_.back(), "callback success");
  EXPECT_FALSE(manager_->HasReward()) << "the next ad is loading";
  StepSeconds(1.5);
  EXPECT_TRUE(manager_->HasReward());
}

TEST_F(RewardedAdsFlowTest, ANewerRequestDropsTheEarlierCallback) {
  StepSeconds(1.5);
  bool firstCalled = false;
  flow_.ShowRewardAds(AdsLocation::offline_x2, [&](AdsResult) { firstCalled = true; });
  // Moved out so that the first ad can still be closed after the second request. By then the newer
  // callback has replaced the first, so this close answers the ads_booster request.
  platform::HouseAdNetwork::Showing first = std::move(showing_);
  // The house network shows one ad at a time: the second request finds none ready.
  Request(AdsLocation::ads_booster);
  first.close(true);
  EXPECT_FALSE(firstCalled);
  EXPECT_EQ(journal_.back(), "callback success");
}

TEST_F(RewardedAdsFlowTest, NoAdReadyShowsTheOverlayUntilItGivesUp) {
  // With no fill the loads fail, so neither request below gets an ad.
  network().settings.fill = 0;
  auto* loading = platform::CreateGameObject("LoadingUI")->AddComponent<LoadingUI>();
  StepFrames(1);
  Request(AdsLocation::ads_booster);
  EXPECT_TRUE(loading->IsShown());
  EXPECT_FALSE(loading->IsNotReady());
  // The first load fails a second in: the overlay hides on it, the manager retries 2 s later.
  StepSeconds(1.1);
  EXPECT_FALSE(loading->IsShown());
  EXPECT_EQ(manager_->reward_retryAttempt, 1);
  // Asked again while the retry waits (and its load is slow): nothing comes, the overlay says
  // so and goes.
  network().settings.loadSeconds = 60;
  Request(AdsLocation::ads_booster);
  // The slow load cannot fail within this wait, so nothing hides the overlay early. Half a second
  // short of waitSeconds it is still waiting; 0.6 s more takes it 0.1 s past, where it turns to
  // not ready.
  StepSeconds(loading->waitSeconds - 0.5);
  EXPECT_TRUE(loading->IsShown());
  StepSeconds(0.6);
  EXPECT_TRUE(loading->IsNotReady());
  // The not-ready message has already been up for about 0.1 s, so a full notReadySeconds carries
  // it past its end.
  StepSeconds(loading->notReadySeconds);
  EXPECT_FALSE(loading->IsShown());
  // Searching back from position 0 matches only at the start of a line. No ad was shown, so
  // neither request is answered, not even with a failure.
  EXPECT_TRUE(std::none_of(journal_.begin(), journal_.end(),
                           [](const std::string& line) { return line.rfind("callback", 0) == 0; }));
}

}  // namespace
