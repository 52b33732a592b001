// The house-ad network: its settings from the option and the file, loads that take their time
// and fail as told, and a shown ad that pays only when it played to the end.

#include "platform/house_ad_network.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::AdKind;
using platform::HouseAdNetwork;
using platform::HouseAdSettings;

// Feeds option strings and small JSON files to the settings readers, then drives one network
// through Load, Tick and Show. The fixture's callbacks each append a word to `journal`, so the
// network tests compare the order of events as well as their presence. Its presenter keeps the
// `Showing` it is handed, and the test plays the viewer by calling `close` on it. Time is whatever
// number Tick is given, so nothing waits on a real clock.
TEST(HouseAdSettingsTest, OptionSetsWhatItNamesAndRejectsTheRest) {
  struct Case {
    const char* options;
    bool ok;
    float fill, fail, load, length;
    bool instant;
  };
  // Settings an option does not name keep their defaults: fill 100, failure 0, load 2, length 5.
  // Rejected rows stop after `ok`; their other fields are zero and are not compared.
  const Case cases[] = {
      {"", true, 100, 0, 2, 5, false},
      {"fill=50,fail=10,load=3,length=15", true, 50, 10, 3, 15, false},
      {"instant", true, 100, 0, 2, 5, true},
      {"instant=0,load=0", true, 100, 0, 0, 5, false},
      {"fill=101", false},
      {"load=-1", false},
      {"speed=2", false},
      {"fill=lots", false},
      {"fill", false},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<HouseAdSettings> s = platform::ParseHouseAdSettings(c.options, {}, &error);
    // A mismatch ends the test here, so `s` is not dereferenced below when it is empty.
    ASSERT_EQ(s.has_value(), c.ok) << c.options << ": " << error;
    if (!c.ok) {
      // Four characters are enough to show that the message names the culprit: "speed=2" is looked
      // up as "spee", "load=-1" as "load".
      EXPECT_NE(error.find(std::string(c.options).substr(0, 4)), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(s->fill, c.fill) << c.options;
    EXPECT_EQ(s->loadFailure, c.fail) << c.options;
    EXPECT_EQ(s->loadSeconds, c.load) << c.options;
    EXPECT_EQ(s->adSeconds, c.length) << c.options;
    EXPECT_EQ(s->instant, c.instant) << c.options;
  }
}

TEST(HouseAdSettingsTest, FileOverridesDefaultsAndABadOneIsNamed) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("house_ads_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "ads_settings.json";
  struct Case {
    const char* text;  // null: no file
    float fill;
    bool instant;
    const char* error;  // part of the message, or empty
  };
  // A bad value leaves its default in place: a fill of 400 still reads as 100, and "yes" leaves
  // `instant` false.
  const Case cases[] = {
      {nullptr, 100, false, ""},
      {R"({"fill": 40, "instant": true})", 40, true, ""},
      {R"({"fill": 400})", 100, false, "fill"},
      {R"({"instant": "yes"})", 100, false, "instant"},
      {"{not json", 100, false, "not valid JSON"},
  };
  for (const Case& c : cases) {
    // Clears the previous row's text, so a null row really finds no file. Removing a missing file
    // is no error.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    if (c.text) std::ofstream(file) << c.text;
    std::string error;
    HouseAdSettings s = platform::ReadHouseAdSettings(file, {}, &error);
    EXPECT_EQ(s.fill, c.fill) << (c.text ? c.text : "no file");
    EXPECT_EQ(s.instant, c.instant) << (c.text ? c.text : "no file");
    if (*c.error) {
      EXPECT_NE(error.find("ads_settings.json"), std::string::npos) << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
  std::filesystem::remove_all(dir);
}

class HouseAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::AdCallbacks c;
    c.loaded = [this] { journal.push_back("loaded"); };
    c.loadFailed = [this] { journal.push_back("loadFailed"); };
    c.displayed = [this] { journal.push_back("displayed"); };
    c.displayFailed = [this] { journal.push_back("displayFailed"); };
    c.receivedReward = [this] { journal.push_back("receivedReward"); };
    c.hidden = [this] { journal.push_back("hidden"); };
    c.revenuePaid = [this](const platform::AdRevenue& r) {
      journal.push_back("revenue " + r.networkName);
    };
    net.SetCallbacks(AdKind::Rewarded, c);
    net.SetCallbacks(AdKind::Interstitial, c);
    // Each Show that reaches the presenter replaces the ad kept here.
    net.SetPresenter([this](HouseAdNetwork::Showing s) { showing = std::move(s); });
  }
  HouseAdNetwork net;
  HouseAdNetwork::Showing showing;
  std::vector<std::string> journal;
};

TEST_F(HouseAdNetworkTest, LoadsTakeTheirTimeAndFailAsTold) {
  struct Case {
    float fill, fail;
    const char* outcome;
  };
  // Only the ends 0 and 100 are used, which makes each outcome certain. The last row shows that a
  // failure of 100 wins over a full fill.
  for (Case c : {Case{100, 0, "loaded"}, Case{0, 0, "loadFailed"}, Case{100, 100, "loadFailed"}}) {
    net.settings.fill = c.fill;
    net.settings.loadFailure = c.fail;
    net.settings.loadSeconds = 3;
    journal.clear();
    // Tick takes the time itself, not a step: a load begun at 10 with 3 seconds to go is still
    // pending at 12.9 and done at 13.
    net.Tick(10);
    net.Load(AdKind::Rewarded, "r");
    net.Tick(12.9);
    EXPECT_TRUE(journal.empty()) << "a load takes its seconds";
    net.Tick(13);
    EXPECT_EQ(journal, std::vector<std::string>{c.outcome});
    EXPECT_EQ(net.IsReady(AdKind::Rewarded, "r"), std::string(c.outcome) == "loaded");
    // Uses up the loaded ad, as the next rows expect "r" not to be ready after their failed loads.
    if (net.IsReady(AdKind::Rewarded, "r")) {
      net.Show(AdKind::Rewarded, "r");
      showing.close(false);
    }
  }
}

TEST_F(HouseAdNetworkTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    AdKind kind;
    bool instant, watched;
    std::vector<std::string> after;  // once closed
  };
  const Case cases[] = {
      {AdKind::Rewarded, false, true, {"receivedReward", "hidden"}},
      {AdKind::Rewarded, false, false, {"hidden"}},
      {AdKind::Rewarded, true, true, {"receivedReward", "hidden"}},
      {AdKind::Interstitial, false, true, {"hidden"}},
  };
  // With no load time the ad is ready as soon as Load returns; this test never calls Tick.
  net.settings.loadSeconds = 0;
  for (const Case& c : cases) {
    net.settings.instant = c.instant;
    net.Load(c.kind, "x");
    // Drops the "loaded" entry, so the journal starts at Show.
    journal.clear();
    showing = {};
    net.Show(c.kind, "x");
    std::vector<std::string> expected = {"displayed", "revenue House"};
    if (!c.instant) {
      EXPECT_EQ(journal, expected) << "the ad is on screen";
      EXPECT_TRUE(net.showing());
      // The refused Show must leave the first ad running. Its entry is popped to keep the journal
      // equal to what that first ad alone produces.
      net.Show(c.kind, "x");
      EXPECT_EQ(journal.back(), "displayFailed") << "one ad at a time";
      journal.pop_back();
      showing.close(c.watched);
      showing.close(c.watched);  // a second close does nothing
    }
    // Revenue comes with display, whether or not the ad is watched. An instant ad goes through the
    // whole list inside Show, with no call to `close`.
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(journal, expected) << platform::AdKindName(c.kind) << (c.instant ? " instant" : "");
    EXPECT_FALSE(net.showing());
  }
  journal.clear();
  net.Show(AdKind::Rewarded, "never loaded");
  EXPECT_EQ(journal, std::vector<std::string>{"displayFailed"});
}

}  // namespace
