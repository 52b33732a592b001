/*
 * Checks the life of listeners that game components place on event channels: registered when the
 * component is added, called when a channel is raised, dropped when its object is destroyed. The
 * test components write into vectors owned by the test body, and the expectations compare those
 * traces. Tests raise channels through the registry or call the tap handler directly, so no frame
 * stepping or touch input is involved. EventsTest supplies a fresh registry for each test, which
 * keeps the counts exact.
 */
#include "core/game_event_base.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/channel_assets.h"
#include "core/event_system_manager.h"
#include "event_test_support.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace {

using Calls = std::vector<std::string>;

// Listens on an entry of each registry kind and writes down what it heard.
class Listening : public GameEventBase {
 public:
  Listening(std::string name, Calls* heard) : name_(std::move(name)), heard_(heard) {}

  // Starts as true so that a false value afterwards proves the listener ran and saw the game not
  // yet started.
  bool startSeenAs = true;  // isGameStart while its own START_GAME listener ran

  // The six entries cover the five channel kinds RaiseEverything handles, with START_GAME and
  // GOLD_CHANGE both void. Each handler must have its channel's parameter list.
  void OnRegisterEvent() override {
    RegisterEvent(EventNameType::START_GAME, &Listening::OnStart);
    RegisterEvent(EventNameType::GOLD_CHANGE, &Listening::Heard);
    RegisterEvent(EventNameType::EVENT_SYSTEM_CLICK, &Listening::OnClick);
    RegisterEvent(EventNameType::TUTORIAL_COMPLETE, &Listening::OnStage);
    RegisterEvent(EventNameType::POPUP_SHOW, &Listening::OnPopup);
    RegisterEvent(EventNameType::BOAST_CAST, &Listening::OnMessage);
  }

  void OnStart() {
    startSeenAs = isGameStart;
    Heard();
  }
  void Heard() { heard_->push_back(name_); }
  void OnClick(bool) { Heard(); }
  void OnStage(int) { Heard(); }
  void OnPopup(PopupAnimationBase*) { Heard(); }
  void OnMessage(const BoastCastMessage&) { Heard(); }

 private:
  std::string name_;
  Calls* heard_;
};

class GameEventBaseTest : public EventsTest {
 protected:
  template <class T, class... Args>
  T* Spawn(const char* name, Args&&... args) {
    return platform::CreateGameObject(name)->AddComponent<T>(std::forward<Args>(args)...);
  }

  // Raises every registry entry that has a channel, with some payload.
  static void RaiseEverything() {
    GameManager& registry = GameManager::Instance();
    for (const Event& e : registry.events) {
      EventChannelBase* channel = e.EventChannel();
      // An entry may have no channel, and Kind() needs a real one, so such entries are skipped.
      if (!channel) continue;
      switch (channel->Kind()) {
        case ChannelKind::Void:
          e.GetEvent<VoidEventChannel>()->RaiseEvent();
          break;
        case ChannelKind::Bool:
          e.GetEvent<BoolEventChannel>()->RaiseEvent(true);
          break;
        case ChannelKind::Int:
          e.GetEvent<IntEventChannel>()->RaiseEvent(1);
          break;
        case ChannelKind::PopupShow:
          e.GetEvent<PopupShowEventChannel>()->RaiseEvent(nullptr);
          break;
        case ChannelKind::BoastCastMessage:
          e.GetEvent<BoastCastMessageEventChannel>()->RaiseEvent(
              BoastCastMessage(BoastCastType::NOT_ENOUGH_GEMS));
          break;
        default:
          // FAIL returns from this helper only, so the calling test carries on with its later
          // checks although it is marked as failed.
          FAIL() << "unexpected kind in the registry";
      }
    }
  }
};

TEST_F(GameEventBaseTest, DestroyingOneComponentEmptiesEveryRegistryChannel) {
  Calls heard;
  auto* first = Spawn<Listening>("First", "first", &heard);
  Spawn<Listening>("Second", "second", &heard);
  // A listener that is no component, registered straight on the registry, goes as well.
  Calls loose;
  auto looseListener = Listener<>::Bind(&loose, 0, [&loose] { loose.push_back("loose"); });
  GameManager::Instance().RegisterEvent(EventNameType::MAP_LOAD_UPDATE, looseListener);
  // A channel no registry entry holds is not the registry's to clear.
  auto& stageChannel = ChannelAssets::Get<VoidEventChannel>("Stage 3 activate");
  stageChannel.Register(looseListener);

  RaiseEverything();
  EXPECT_EQ(heard.size(), 12u);  // six events each, two components
  EXPECT_EQ(loose.size(), 1u);

  // Only the first object goes, yet the second component, still alive, must fall silent too:
  // teardown of one component clears the registry's channels for the others as well.
  platform::Destroy(first->gameObject());
  heard.clear();
  loose.clear();
  RaiseEverything();
  GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::GOLD_CHANGE)->RaiseEvent();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(loose.empty());

  // The same listener still answers here, so its silence above came from the cleared registry
  // channels and not from the listener itself. The count goes from 0 to 1.
  stageChannel.RaiseEvent();
  EXPECT_EQ(loose.size(), 1u);
}

TEST_F(GameEventBaseTest, GameStartsOnlyAfterTheComponentsOwnStartListeners) {
  Calls heard;
  auto* first = Spawn<Listening>("First", "first", &heard);
  auto* second = Spawn<Listening>("Second", "second", &heard);
  EXPECT_FALSE(first->isGameStart);

  // One raise runs both components' listeners in the order they were added; the flag, false during
  // each listener, is true for both once RaiseEvent returns.
  GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::START_GAME)->RaiseEvent();
  EXPECT_EQ(heard, (Calls{"first", "second"}));
  EXPECT_FALSE(first->startSeenAs);
  EXPECT_FALSE(second->startSeenAs);
  EXPECT_TRUE(first->isGameStart);
  EXPECT_TRUE(second->isGameStart);
}

// Uses the subclass hooks the way a component holding a channel of its own does.
class HoldsAChannel : public GameEventBase {
 public:
  explicit HoldsAChannel(Calls* trace) : trace_(trace) {}
  VoidEventChannel* activate = nullptr;

  void OnRegisterEvent() override {
    // The entry is written before the pointer is used, so the trace tells whether OnAwake had set
    // it. Registration depends on that order, since activate is null until then.
    trace_->push_back(activate ? "register, channel found" : "register, no channel");
    activate->Register(Listener<>(this, &HoldsAChannel::OnActivate));
  }
  // The base call deals with the registry's channels; this component's own channel is not among
  // them, so it must be removed here. The listener is built afresh, which works because listeners
  // compare by target and method.
  void OnRemoveAllEvent() override {
    GameEventBase::OnRemoveAllEvent();
    trace_->push_back("remove all");
    activate->Remove(Listener<>(this, &HoldsAChannel::OnActivate));
  }
  void OnActivate() { trace_->push_back("activate"); }

 protected:
  void OnAwake() override {
    trace_->push_back("awake");
    activate = &ChannelAssets::Get<VoidEventChannel>("Stage 1 activate");
  }
  void OnDestroyed() override { trace_->push_back("destroyed"); }

 private:
  Calls* trace_;
};

TEST_F(GameEventBaseTest, SubclassHooksRunAroundRegistrationAndTeardown) {
  Calls trace;
  auto* holder = Spawn<HoldsAChannel>("Stage", &trace);
  holder->activate->RaiseEvent();
  EXPECT_EQ(trace, (Calls{"awake", "register, channel found", "activate"}));

  trace.clear();
  platform::Destroy(holder->gameObject());
  EXPECT_EQ(trace, (Calls{"remove all", "destroyed"}));
  EXPECT_TRUE(ChannelAssets::Get<VoidEventChannel>("Stage 1 activate").OnEventRaiseds().empty());
}

TEST_F(GameEventBaseTest, TapsAreReportedExceptDuringATutorialStep) {
  auto* events = Spawn<EventSystemManager>("EventSystem");
  GameManager& registry = GameManager::Instance();
  std::vector<bool> clicks;
  int owner = 0;
  registry.RegisterEvent(
      EventNameType::EVENT_SYSTEM_CLICK,
      Listener<bool>::Bind(&owner, 0, [&clicks](bool ui) { clicks.push_back(ui); }));
  auto* activate = registry.GetEvent<VoidEventChannel>(EventNameType::TUTORIAL_ACTIVATE);
  auto* complete = registry.GetEvent<IntEventChannel>(EventNameType::TUTORIAL_COMPLETE);

  // Five presses give three reports: false and true before the step, none for the two during it,
  // then false after TUTORIAL_COMPLETE.
  events->HandlePointerDown(false);
  events->HandlePointerDown(true);
  activate->RaiseEvent();
  EXPECT_TRUE(events->isTutorialActivate);
  events->HandlePointerDown(true);
  events->HandlePointerDown(false);
  complete->RaiseEvent(4);
  EXPECT_FALSE(events->isTutorialActivate);
  events->HandlePointerDown(false);
  EXPECT_EQ(clicks, (std::vector<bool>{false, true, false}));
}

// Hits are passed in directly, so neither a camera nor a pointer position is needed. The last case
// shows that the UI object need not come first in the list.
TEST_F(GameEventBaseTest, PointerIsOverTheInterfaceWhenAnyHitIsOnTheUiLayer) {
  auto make = [](const char* name, int layer) {
    platform::GameObject* o = platform::CreateGameObject(name);
    o->SetLayer(layer);
    return o;
  };
  platform::GameObject* floor = make("Floor", platform::Layers::kDefault);
  platform::GameObject* button = make("Button", platform::Layers::NameToLayer("UI"));
  struct Case {
    const char* what;
    std::vector<platform::GameObject*> hits;
    bool over;
  };
  const Case cases[] = {
      {"no hit", {}, false},
      {"world object only", {floor}, false},
      {"button", {button}, true},
      {"button behind a world object", {floor, button}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EventSystemManager::IsPointerOverUIElement(c.hits), c.over) << c.what;
  }
}

}  // namespace
