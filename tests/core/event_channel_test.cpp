/*
 * Holds nine kinds of event channel to the same rules by running one set of typed tests over them.
 * Probes registered on a channel write to a shared call list, and each test compares that list
 * with the expected order after a raise. The kinds fall into two families, lists and chains, which
 * differ in which duplicate a removal drops and in what a throwing listener does to the raise. The
 * last tests cover the audio channel, which calls a single assigned callable, and the registry
 * that keeps one channel per name.
 */
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"
#include "core/event_channel_so.h"
#include "core/list_event_channel.h"
#include "core/popup_show_event_channel.h"
#include "event_test_support.h"

namespace {

using Calls = std::vector<std::string>;

// A listener target that records its name and the payload it received, then runs its action
// (remove something, register something, raise again, throw).
struct Probe {
  Calls* calls = nullptr;
  std::string name;
  std::function<void()> action;

  // The overloads share one name so that the listener's parameter type picks the right one, which
  // lets the typed tests write &Probe::On for every kind.
  void On() { Record(""); }
  void On(bool v) { Record(v ? "true" : "false"); }
  void On(std::int32_t v) { Record(std::to_string(v)); }
  void On(const std::string& v) { Record(v); }
  void On(const BoastCastMessage& v) { Record(std::to_string(static_cast<int>(v.Type()))); }
  void On(PopupAnimationBase* v) { Record(v ? "popup" : "no popup"); }

  void Record(const std::string& payload) {
    // Recorded before the action runs, so a probe that throws still shows up and a nested raise is
    // listed after the call that started it.
    calls->push_back(payload.empty() ? name : name + "(" + payload + ")");
    if (action) action();
  }
};

// How each channel kind is raised in these tests, and what the probes record for it.
PopupAnimationBase* SomePopup() {
  // Only the address is used, as a popup that is not null. No popup lives there, so the pointer
  // must not be dereferenced; the probe only tests it for null.
  static int storage;
  return reinterpret_cast<PopupAnimationBase*>(&storage);
}
// Declared without a body, so a channel kind added to the list without its own sample fails to
// compile.
template <class Ch>
struct Sample;
template <>
struct Sample<VoidEventChannel> {
  static void Raise(VoidEventChannel& c) { c.RaiseEvent(); }
  static constexpr const char* kText = "";
};
template <>
struct Sample<BoolEventChannel> {
  static void Raise(BoolEventChannel& c) { c.RaiseEvent(true); }
  static constexpr const char* kText = "true";
};
template <>
struct Sample<IntEventChannel> {
  static void Raise(IntEventChannel& c) { c.RaiseEvent(-42); }
  static constexpr const char* kText = "-42";
};
template <>
struct Sample<StringEventChannel> {
  static void Raise(StringEventChannel& c) { c.RaiseEvent("menu"); }
  static constexpr const char* kText = "menu";
};
template <>
struct Sample<BoastCastMessageEventChannel> {
  static void Raise(BoastCastMessageEventChannel& c) {
    c.RaiseEvent(BoastCastMessage(BoastCastType::COMPLETE_STAGE));
  }
  static constexpr const char* kText = "1";
};
template <>
struct Sample<PopupShowEventChannel> {
  static void Raise(PopupShowEventChannel& c) { c.RaiseEvent(SomePopup()); }
  static constexpr const char* kText = "popup";
};
template <>
struct Sample<KVR::Events::VoidEventChannelSO> {
  static void Raise(KVR::Events::VoidEventChannelSO& c) { c.RaiseEvent(); }
  static constexpr const char* kText = "";
};
template <>
struct Sample<KVR::Events::BoolEventChannelSO> {
  static void Raise(KVR::Events::BoolEventChannelSO& c) { c.RaiseEvent(false); }
  static constexpr const char* kText = "false";
};
template <>
struct Sample<KVR::Events::IntEventChannelSO> {
  static void Raise(KVR::Events::IntEventChannelSO& c) { c.RaiseEvent(7); }
  static constexpr const char* kText = "7";
};

template <class Ch>
class EventChannelTest : public ::testing::Test {
 protected:
  using L = typename Ch::ListenerType;
  // Chain kinds are the popup and SO channels; all other kinds tested here behave as lists.
  static constexpr bool kChain =
      Ch::kKind == ChannelKind::PopupShow || Ch::kKind == ChannelKind::VoidSO ||
      Ch::kKind == ChannelKind::BoolSO || Ch::kKind == ChannelKind::IntSO;

  Probe& MakeProbe(std::string name) {
    probes.push_back(Probe{&calls, std::move(name), {}});
    return probes.back();
  }
  // Builds a new listener on each call. Removal still works because listeners with the same target
  // and method count as equal.
  static L Of(Probe& p) { return L(&p, &Probe::On); }

  void Add(Probe& p) {
    // The kinds do not share method names, so the one the channel really has is chosen at compile
    // time. Remove and RemoveAll below do the same.
    if constexpr (requires { channel.AddEvent(Of(p)); }) {
      channel.AddEvent(Of(p));
    } else {
      channel.Register(Of(p));
    }
  }
  void Remove(Probe& p) {
    if constexpr (requires { channel.RemoveEvent(Of(p)); }) {
      channel.RemoveEvent(Of(p));
    } else {
      channel.Remove(Of(p));
    }
  }
  void RemoveAll() {
    if constexpr (requires { channel.RemoveAllEvents(); }) {
      channel.RemoveAllEvents();
    } else {
      channel.RemoveAll();
    }
  }
  // Raises and returns what was called in this raise.
  Calls Raise() {
    // The list is cleared on each call, so an action that raises again must go through Sample
    // directly or it would wipe the outer raise's record.
    calls.clear();
    Sample<Ch>::Raise(channel);
    return calls;
  }
  // What a probe records for this kind's sample payload.
  static std::string Got(const std::string& name) {
    std::string text = Sample<Ch>::kText;
    return text.empty() ? name : name + "(" + text + ")";
  }
  static Calls Got(std::initializer_list<const char*> names) {
    Calls out;
    for (const char* n : names) out.push_back(Got(n));
    return out;
  }

  LogCapture log;
  Ch channel{"Test channel"};
  Calls calls;
  std::deque<Probe> probes;  // stable addresses: listeners point at them
};

using ChannelKinds =
    ::testing::Types<VoidEventChannel, BoolEventChannel, IntEventChannel, StringEventChannel,
                     BoastCastMessageEventChannel, PopupShowEventChannel,
                     KVR::Events::VoidEventChannelSO, KVR::Events::BoolEventChannelSO,
                     KVR::Events::IntEventChannelSO>;
TYPED_TEST_SUITE(EventChannelTest, ChannelKinds);

TYPED_TEST(EventChannelTest, RaisingWithoutListenersDoesNothing) {
  auto& a = this->MakeProbe("a");
  EXPECT_TRUE(this->Raise().empty());
  this->Remove(a);  // removing what was never there
  this->Add(a);
  this->RemoveAll();
  EXPECT_TRUE(this->Raise().empty());
  EXPECT_TRUE(this->log.messages.empty());
}

TYPED_TEST(EventChannelTest, OneRemovalOfADoubleRegistration) {
  auto& a = this->MakeProbe("a");
  auto& b = this->MakeProbe("b");
  this->Add(a);
  this->Add(b);
  this->Add(a);
  EXPECT_EQ(this->Raise(), this->Got({"a", "b", "a"}));

  // A list drops the earliest registration, a chain the most recent one.
  this->Remove(a);
  // From a, b, a the list removes the first a and leaves b, a; the chain removes the last a and
  // leaves a, b.
  EXPECT_EQ(this->Raise(), this->kChain ? this->Got({"a", "b"}) : this->Got({"b", "a"}));

  this->Remove(a);
  // Only one a was left, so this second removal finds nothing and must leave b alone.
  this->Remove(a);
  EXPECT_EQ(this->Raise(), this->Got({"b"}));
}

TYPED_TEST(EventChannelTest, FailingListener) {
  auto& a = this->MakeProbe("a");
  auto& b = this->MakeProbe("b");
  a.action = [] { throw std::runtime_error("oven on fire"); };
  this->Add(a);
  this->Add(b);

  if constexpr (TestFixture::kChain) {
    // The failure reaches the raiser and the rest of the chain waits for the next raise.
    EXPECT_THROW(this->Raise(), std::runtime_error);
    // The exception cost the test Raise's return value, so the shared list is read instead. It
    // holds a alone: b was never reached.
    EXPECT_EQ(this->calls, this->Got({"a"}));
    EXPECT_TRUE(this->log.messages.empty());
  } else {
    // A list catches the failure, logs one error with the channel's name and the exception's text,
    // and goes on to b.
    EXPECT_EQ(this->Raise(), this->Got({"a", "b"}));
    auto errors = this->log.At(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("'Test channel'"), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find("oven on fire"), std::string::npos) << errors[0].text;
  }
}

TYPED_TEST(EventChannelTest, ListenerRemovingItselfDuringTheRaise) {
  auto& a = this->MakeProbe("a");
  auto& b = this->MakeProbe("b");
  a.action = [&] { this->Remove(a); };
  this->Add(a);
  this->Add(b);
  // b must not be skipped when a leaves the list in front of it, as would happen if the raise
  // walked the live list by position.
  EXPECT_EQ(this->Raise(), this->Got({"a", "b"}));
  EXPECT_EQ(this->Raise(), this->Got({"b"}));
}

TYPED_TEST(EventChannelTest, ListenerRemovedBeforeItsTurnIsStillCalledInThatRaise) {
  auto& a = this->MakeProbe("a");
  auto& b = this->MakeProbe("b");
  auto& c = this->MakeProbe("c");
  a.action = [&] { this->Remove(b); };
  this->Add(a);
  this->Add(b);
  this->Add(c);
  // A raise calls everyone registered when it began. A listener's target must therefore outlive a
  // raise in progress, even after its removal.
  EXPECT_EQ(this->Raise(), this->Got({"a", "b", "c"}));
  a.action = nullptr;
  EXPECT_EQ(this->Raise(), this->Got({"a", "c"}));
}

TYPED_TEST(EventChannelTest, ClearingDuringTheRaiseTakesEffectNextRaise) {
  auto& a = this->MakeProbe("a");
  auto& b = this->MakeProbe("b");
  a.action = [&] { this->RemoveAll(); };
  this->Add(a);
  this->Add(b);
  EXPECT_EQ(this->Raise(), this->Got({"a", "b"}));
  EXPECT_TRUE(this->Raise().empty());
}

TYPED_TEST(EventChannelTest, ListenerAddedDuringTheRaiseWaitsForTheNextOne) {
  auto& a = this->MakeProbe("a");
  auto& b = this->MakeProbe("b");
  auto& late = this->MakeProbe("late");
  // Keeps late to a single registration, as a's action runs again in the second raise.
  bool added = false;
  a.action = [&] {
    if (added) return;
    added = true;
    this->Add(late);
  };
  this->Add(a);
  this->Add(b);
  EXPECT_EQ(this->Raise(), this->Got({"a", "b"}));
  EXPECT_EQ(this->Raise(), this->Got({"a", "b", "late"}));
}

TYPED_TEST(EventChannelTest, NestedRaiseSeesTheListenersOfItsOwnStart) {
  auto& a = this->MakeProbe("a");
  auto& b = this->MakeProbe("b");
  auto& late = this->MakeProbe("late");
  // The outer raise's first listener registers another one and raises again: the inner raise
  // includes it, the outer raise does not.
  bool nested = false;
  a.action = [&] {
    if (nested) return;
    nested = true;
    this->Add(late);
    Sample<TypeParam>::Raise(this->channel);
  };
  this->Add(a);
  this->Add(b);
  Sample<TypeParam>::Raise(this->channel);
  // The outer raise calls a, which starts the inner raise: a again, now without action, then b and
  // late. Back outside, only b is left, as late came after the outer raise began.
  EXPECT_EQ(this->calls, this->Got({"a", "a", "b", "late", "b"}));
}

TEST(AudioPlayEventChannelTest, PlaysItsClipOnceACallableIsAssigned) {
  AudioPlayEventChannel channel("Coin sound");
  channel.clip = AudioClip{"coin"};
  // Must do nothing rather than fail; the final list of two clips shows that this raise was not
  // kept for later either.
  channel.RaiseEvent();  // the sound manager has not assigned anything yet

  std::vector<std::string> played;
  int owner = 0;
  channel.OnEventRaised = AudioPlayEventChannel::ListenerType::Bind(
      &owner, 0, [&played](const AudioClip& clip) { played.push_back(clip.name); });
  channel.RaiseEvent();
  // The clip is read at the moment of the raise, so changing it is enough and the callable stays
  // assigned.
  channel.clip = AudioClip{"level up"};
  channel.RaiseEvent();
  EXPECT_EQ(played, (std::vector<std::string>{"coin", "level up"}));
}

class ChannelAssetsTest : public EventsTest {};

TEST_F(ChannelAssetsTest, OneChannelPerName) {
  // Get makes the channel on first use and returns the same one afterwards, so separate callers
  // meet on one channel by name alone.
  auto& gold = ChannelAssets::Get<VoidEventChannel>("Gold change");
  EXPECT_EQ(&ChannelAssets::Get<VoidEventChannel>("Gold change"), &gold);
  EXPECT_EQ(ChannelAssets::Find("Gold change"), &gold);
  EXPECT_EQ(gold.name(), "Gold change");
  EXPECT_NE(static_cast<EventChannelBase*>(&ChannelAssets::Get<VoidEventChannel>("Tip activate")),
            ChannelAssets::Find("Gold change"));
  // A name stays tied to the type it was made with. Asking for another type throws instead of
  // returning a second channel that nobody else would hear.
  EXPECT_THROW(ChannelAssets::Get<BoolEventChannel>("Gold change"), std::logic_error);
  // Find only looks up and gives null for an unknown name; it does not create a channel as Get
  // does.
  EXPECT_EQ(ChannelAssets::Find("Never made"), nullptr);

  ChannelAssets::Reset();
  EXPECT_EQ(ChannelAssets::Find("Gold change"), nullptr);
}

}  // namespace
