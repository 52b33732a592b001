/*
 * Exercises the event registry from loading to raising: an asset is parsed and checked, its
 * entries are tied to shared channels looked up by name, and listeners are registered and removed
 * by event type. The registry and the channel store outlive a single call, so tests that load
 * repeatedly reset them first. Channel identity is checked by comparing pointers, which works
 * because asking the store twice for one name gives the same object. A failed load shows either as
 * a ContentError from FromJson or, through Instance(), as a logged error with the built-in table
 * in use.
 */
#include "core/game_manager.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/channel_assets.h"
#include "event_test_support.h"
#include "support/content_error_matcher.h"

namespace {

using platform::Json;

// Receives events in three shapes. The counts show whether a listener ran; the shared order list
// shows in which sequence several counters ran, and stays unused when null.
struct Counter {
  int voids = 0, bools = 0;
  std::string name;
  std::vector<std::string>* order = nullptr;  // shared by the counters of one test
  void OnVoid() {
    ++voids;
    if (order) order->push_back(name);
  }
  void OnBool(bool) { ++bools; }
  void OnPopup(PopupAnimationBase*) {
    if (order) order->push_back(name);
  }
};

class GameManagerTest : public EventsTest {
 protected:
  static Json FixtureJson() { return platform::Resources::LoadJson(GameManager::kResourceName); }
};

TEST_F(GameManagerTest, LoadsTheAssetOnFirstUse) {
  GameManager& registry = GameManager::Instance();
  EXPECT_EQ(&GameManager::Instance(), &registry);
  // An empty error shows that the fixture asset itself was loaded, since a rejected one would
  // leave its message here and the built-in table in its place.
  EXPECT_TRUE(GameManager::LoadError().empty());
  ASSERT_EQ(registry.events.size(), static_cast<size_t>(kEventNameTypeCount));

  for (int i = 0; i < kEventNameTypeCount; ++i) {
    auto type = static_cast<EventNameType>(i);
    // The list is ordered by enum value: entry i must describe event i.
    const Event& entry = registry.events[i];
    EXPECT_EQ(entry.EventNameType(), type);
    if (type == EventNameType::GUEST_ORDER || type == EventNameType::TIP_ACTIVATE) {
      EXPECT_EQ(entry.EventChannel(), nullptr) << EventNameTypeName(type);
      continue;
    }
    ASSERT_NE(entry.EventChannel(), nullptr) << EventNameTypeName(type);
    EXPECT_EQ(entry.EventChannel()->Kind(), EventNameTypeKind(type)) << EventNameTypeName(type);
  }

  // Entries are the shared channel assets the asset names, so components handed a channel by
  // name meet the registry's listeners.
  EXPECT_EQ(registry.GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE),
            &ChannelAssets::Get<VoidEventChannel>("Fixture gold change"));
  // Two events may share one channel when they take the same kind; raising either then reaches the
  // listeners of both.
  EXPECT_EQ(registry.GetEvent<VoidEventChannel>(EventNameType::MARKETING_START),
            registry.GetEvent<VoidEventChannel>(EventNameType::MARKETING_STOP));
  EXPECT_EQ(registry.adReceivedRewardEvent,
            &ChannelAssets::Get<KVR::Events::VoidEventChannelSO>("Fixture ad received reward"));
  EXPECT_EQ(registry.openAdLoadFailedEvent,
            &ChannelAssets::Get<KVR::Events::VoidEventChannelSO>("Fixture open ad load failed"));
}

TEST_F(GameManagerTest, EmptyEntryIgnoresEverything) {
  GameManager& registry = GameManager::Instance();
  Counter c;
  registry.RegisterEvent(EventNameType::TIP_ACTIVATE, &c, &Counter::OnVoid);
  registry.RemoveEvent(EventNameType::TIP_ACTIVATE, &c, &Counter::OnVoid);
  registry.RemoveAllEvent(EventNameType::TIP_ACTIVATE);
  // Asking an entry without a channel gives null, not the exception that a wrong kind on a real
  // channel causes.
  EXPECT_EQ(registry.GetEvent<VoidEventChannel>(EventNameType::TIP_ACTIVATE), nullptr);
  EXPECT_EQ(registry.GetEvent<BoolEventChannel>(EventNameType::GUEST_ORDER), nullptr);
  EXPECT_TRUE(log.messages.empty());
}

TEST_F(GameManagerTest, ValidationNamesTheFileAndField) {
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    const char* field;
    const char* problem;  // part of the message
  };
  // The fixture has 26 entries, indices 0 to 25. Erasing the last makes the check fail at
  // events[25] with the name of the event expected there, while appending one fails at events[26].
  // Swapping 3 and 4 is reported at 3, the first position out of place.
  const Case cases[] = {
      {"two entries swapped", [](Json& j) { std::swap(j["events"][3], j["events"][4]); },
       "events[3].eventNameType", "expected GOLD_CHANGE"},
      {"last entry missing", [](Json& j) { j["events"].erase(25); }, "events[25]",
       "GAME_INVITE_STAFF"},
      {"one entry too many", [](Json& j) { j["events"].push_back(j["events"][0]); }, "events[26]",
       "unexpected entry"},
      {"unknown event", [](Json& j) { j["events"][2]["eventNameType"] = "LUNCH_RUSH"; },
       "events[2].eventNameType", "unknown event 'LUNCH_RUSH'"},
      {"event given as a number", [](Json& j) { j["events"][2]["eventNameType"] = 2; },
       "events[2].eventNameType", "expected a text"},
      {"unknown kind", [](Json& j) { j["events"][7]["kind"] = "SoupEventChannel"; },
       "events[7].kind", "unknown channel kind 'SoupEventChannel'"},
      {"kind another than the event takes",
       [](Json& j) { j["events"][3]["kind"] = "BoolEventChannel"; }, "events[3].kind",
       "GOLD_CHANGE takes a VoidEventChannel"},
      {"channel without kind", [](Json& j) { j["events"][3].erase("kind"); }, "events[3].kind",
       "missing"},
      {"empty channel name", [](Json& j) { j["events"][3]["channel"] = ""; }, "events[3].channel",
       "expected a channel name"},
      {"one channel name for two kinds",
       [](Json& j) { j["events"][4]["channel"] = "Fixture gold change"; }, "events[4].channel",
       "is a VoidEventChannel, it cannot also be a BoolEventChannel"},
      {"name already taken by a channel of another kind",
       [](Json&) { ChannelAssets::Get<IntEventChannel>("Fixture init"); }, "events[0].channel",
       "is a IntEventChannel"},
      {"ad channel name also used by an event",
       [](Json& j) { j["adChannels"]["adDisplayed"] = "Fixture init"; }, "adChannels.adDisplayed",
       "cannot also be a VoidEventChannelSO"},
      {"ad channel missing", [](Json& j) { j["adChannels"].erase("adLoadHideEvent"); },
       "adChannels.adLoadHideEvent", "missing"},
      {"events not a list", [](Json& j) { j["events"] = Json::object(); }, "events",
       "expected a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One case puts an Int channel named 'Fixture init' into the store; without this reset the
    // cases after it could fail on that clash instead of on their own change.
    ChannelAssets::Reset();
    Json json = FixtureJson();
    c.change(json);
    EXPECT_THAT([&] { GameManager::FromJson(json, "game_manager.json"); },
                testing_support::ThrowsContentError("game_manager.json", c.field,
                                                    testing::HasSubstr(c.problem)));
  }
}

TEST_F(GameManagerTest, RejectedLoadMakesNoChannels) {
  Json json = FixtureJson();
  // The event entries are intact and only an ad channel is missing, so the checks below show that
  // channels are made only once the whole asset has passed.
  json["adChannels"].erase("openAdLoadFailedEvent");
  EXPECT_THROW(GameManager::FromJson(json, "game_manager.json"), platform::ContentError);
  // Find looks without creating; Get would make the channel and hide the result.
  EXPECT_EQ(ChannelAssets::Find("Fixture gold change"), nullptr);
}

TEST_F(GameManagerTest, UnusableAssetFallsBackToTheBuiltInTable) {
  struct Case {
    const char* root;
    const char* mentioned;  // in the logged error
  };
  const Case cases[] = {
      {"broken", "events[1].eventNameType"},  // START_GAME before INIT_DONE
      {"no_such_folder", "missing asset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    // Instance() loads only on first use, so the old registry must go and the root must point at
    // the case's folder before the next call. Clearing the log lets the error count below cover
    // this load alone.
    GameManager::ResetInstance();
    ChannelAssets::Reset();
    log.messages.clear();
    platform::Resources::SetRoot(EventFixtures() / c.root);

    GameManager& registry = GameManager::Instance();
    EXPECT_NE(GameManager::LoadError().find(c.mentioned), std::string::npos)
        << GameManager::LoadError();
    auto errors = log.At(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("game_manager.json"), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find(c.mentioned), std::string::npos) << errors[0].text;

    // The built-in table works like a loaded one.
    auto* gold = registry.GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE);
    ASSERT_NE(gold, nullptr);
    // The built-in name has no 'Fixture' prefix, which shows that the entry did not come from the
    // fixture asset.
    EXPECT_EQ(gold, &ChannelAssets::Get<VoidEventChannel>("Gold change"));
    Counter counter;
    registry.RegisterEvent(EventNameType::GOLD_CHANGE, &counter, &Counter::OnVoid);
    gold->RaiseEvent();
    EXPECT_EQ(counter.voids, 1);
  }
}

TEST_F(GameManagerTest, ShippedAssetMatchesTheBuiltInTable) {
  // The fallback must name the same channels as the shipped asset, or content that refers to
  // channels by name would stop meeting the registry when the fallback is in use.
  auto shipped = [] {
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
    return GameManager::Load(GameManager::kResourceName);
  }();
  auto builtIn = GameManager::BuiltIn();
  ASSERT_EQ(shipped->events.size(), builtIn->events.size());
  for (size_t i = 0; i < shipped->events.size(); ++i) {
    // Both tables take their channels from one store, so the pointers agree when the names do.
    // Resetting the store between the two loads would break this comparison.
    EXPECT_EQ(shipped->events[i].EventChannel(), builtIn->events[i].EventChannel())
        << EventNameTypeName(static_cast<EventNameType>(i));
  }
  EXPECT_EQ(shipped->adLoadClickedEvent, builtIn->adLoadClickedEvent);
  EXPECT_EQ(shipped->adloadDisplayFailedEvent, builtIn->adloadDisplayFailedEvent);
  EXPECT_EQ(shipped->openAdLoadFailedEvent, builtIn->openAdLoadFailedEvent);
  // Guards against a match by accident: if the ad fields were all null or shared one channel, the
  // equalities above would prove nothing.
  EXPECT_NE(shipped->adLoadClickedEvent, shipped->adLoadFailedEvent);
}

TEST_F(GameManagerTest, AskingForAnotherKindIsAProgrammingError) {
  GameManager& registry = GameManager::Instance();
  EXPECT_THROW(registry.GetEvent<BoolEventChannel>(EventNameType::GOLD_CHANGE), std::logic_error);
  // Entry 4 holds a bool channel, so the entry refuses a void request just as the registry does.
  EXPECT_THROW(registry.events[4].GetEvent<VoidEventChannel>(), std::logic_error);
  EXPECT_NE(registry.GetEvent<BoolEventChannel>(EventNameType::EVENT_SYSTEM_CLICK), nullptr);
  EXPECT_EQ(registry.GetEvent<EventChannelBase>(EventNameType::BOAST_CAST)->Kind(),
            ChannelKind::BoastCastMessage);
}

// Three calls have the wrong shape and log one warning each: registering and removing OnBool on
// the void channel, and registering OnVoid on the bool channel. OnVoid stays on GOLD_CHANGE
// despite the removal attempt, so one raise gives voids 1 and bools 0.
TEST_F(GameManagerTest, ListenerOfTheWrongShapeIsNeitherCalledNorRemoves) {
  GameManager& registry = GameManager::Instance();
  Counter c;
  registry.RegisterEvent(EventNameType::GOLD_CHANGE, &c, &Counter::OnBool);
  registry.RegisterEvent(EventNameType::GOLD_CHANGE, &c, &Counter::OnVoid);
  registry.RemoveEvent(EventNameType::GOLD_CHANGE, &c, &Counter::OnBool);
  registry.RegisterEvent(EventNameType::EVENT_SYSTEM_CLICK, &c, &Counter::OnVoid);

  registry.GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE)->RaiseEvent();
  registry.GetEvent<BoolEventChannel>(EventNameType::EVENT_SYSTEM_CLICK)->RaiseEvent(true);
  EXPECT_EQ(c.voids, 1);
  EXPECT_EQ(c.bools, 0);
  EXPECT_EQ(
      registry.GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE)->OnEventRaiseds().size(), 1u);
  EXPECT_EQ(log.At(platform::LogLevel::Warning).size(), 3u);
}

TEST_F(GameManagerTest, RemovalFollowsTheEntrysKind) {
  // GOLD_CHANGE is a list channel (earliest registration goes), POPUP_SHOW a chain (latest).
  struct Case {
    EventNameType type;
    std::vector<std::string> afterRemoval;
  };
  // Each case registers a, b, a and removes a once. Dropping the earliest leaves b, a; dropping
  // the latest leaves a, b.
  const Case cases[] = {
      {EventNameType::GOLD_CHANGE, {"b", "a"}},
      {EventNameType::POPUP_SHOW, {"a", "b"}},
  };
  GameManager& registry = GameManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(EventNameTypeName(c.type));
    std::vector<std::string> order;
    Counter a{.name = "a", .order = &order}, b{.name = "b", .order = &order};
    bool popup = c.type == EventNameType::POPUP_SHOW;
    auto add = [&](Counter& who) {
      // The handler has to match the channel's shape, or the registry would warn and leave it out.
      if (popup) {
        registry.RegisterEvent(c.type, &who, &Counter::OnPopup);
      } else {
        registry.RegisterEvent(c.type, &who, &Counter::OnVoid);
      }
    };
    add(a);
    add(b);
    add(a);
    if (popup) {
      registry.RemoveEvent(c.type, &a, &Counter::OnPopup);
      registry.GetEvent<PopupShowEventChannel>(c.type)->RaiseEvent(nullptr);
    } else {
      registry.RemoveEvent(c.type, &a, &Counter::OnVoid);
      registry.GetEvent<VoidEventChannel>(c.type)->RaiseEvent();
    }
    EXPECT_EQ(order, c.afterRemoval);
  }
}

// One counter listens on two entries. Both are raised after GOLD_CHANGE is cleared, so the single
// count expected is the one from MACHINE_LEVEL_UP.
TEST_F(GameManagerTest, RemoveAllEventClearsOnlyThatEntry) {
  GameManager& registry = GameManager::Instance();
  Counter c;
  registry.RegisterEvent(EventNameType::GOLD_CHANGE, &c, &Counter::OnVoid);
  registry.RegisterEvent(EventNameType::MACHINE_LEVEL_UP, &c, &Counter::OnVoid);
  registry.RemoveAllEvent(EventNameType::GOLD_CHANGE);
  registry.GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE)->RaiseEvent();
  registry.GetEvent<VoidEventChannel>(EventNameType::MACHINE_LEVEL_UP)->RaiseEvent();
  EXPECT_EQ(c.voids, 1);
}

}  // namespace
