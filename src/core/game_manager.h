#pragma once
// The event registry: one channel asset per game-wide event, so a component can listen to or
// raise START_GAME or GOLD_CHANGE knowing only its name. Loaded from the asset "Game manager"
// on first use and kept for the life of the process; the entries never change after loading,
// only the listener lists of their channels do.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/event_channel_base.h"
#include "core/event_channel_so.h"
#include "core/event_name_type.h"
#include "core/list_event_channel.h"
#include "core/popup_show_event_channel.h"
#include "platform/resources.h"

namespace platform {
class TouchInputController;
}

// One registry entry. Inside the class the enum is spelled ::EventNameType, because the reader
// method of the same name hides it.
class Event {
 public:
  explicit Event(::EventNameType eventType, std::shared_ptr<EventChannelBase> channel = nullptr)
      : eventNameType(eventType), eventChannel(std::move(channel)) {}

  ::EventNameType eventNameType;
  std::shared_ptr<EventChannelBase> eventChannel;  // null: the event has no channel

  ::EventNameType EventNameType() const { return eventNameType; }
  EventChannelBase* EventChannel() const { return eventChannel.get(); }

  // The channel as kind T; null when the entry is empty. Asking for another kind than the one
  // stored is a programming error and throws std::logic_error.
  template <class T>
  T* GetEvent() const;

 private:
  [[noreturn]] void ThrowKindMismatch(ChannelKind asked) const;
};

// The listener shapes of the six kinds a registry entry can hold.
template <class L>
inline constexpr bool kIsRegistryListener =
    std::is_same_v<L, VoidEventChannel::ListenerType> ||
    std::is_same_v<L, BoolEventChannel::ListenerType> ||
    std::is_same_v<L, IntEventChannel::ListenerType> ||
    std::is_same_v<L, PopupShowEventChannel::ListenerType> ||
    std::is_same_v<L, StringEventChannel::ListenerType> ||
    std::is_same_v<L, BoastCastMessageEventChannel::ListenerType>;

template <class ChannelRef>
using ListenerOf = typename std::remove_reference_t<ChannelRef>::ListenerType;

class GameManager {
 public:
  static constexpr std::string_view kResourceName = "Game manager";

  // Loads the registry asset on first use. An asset that cannot be used is logged and the
  // built-in table takes its place, so the game keeps running; LoadError says why.
  static GameManager& Instance();
  static void ResetInstance();  // tests
  static const std::string& LoadError();

  // Reads and validates a registry asset; a problem throws platform::ContentError naming the
  // file and the field.
  static std::unique_ptr<GameManager> Load(std::string_view resourceName);
  static std::unique_ptr<GameManager> FromJson(const platform::Json& json, const std::string& file);
  // The table the game ships with, with the same channel names as the shipped asset.
  static std::unique_ptr<GameManager> BuiltIn();

  // Indexed by EventNameType value: one entry per value, in value order.
  std::vector<Event> events;

  // The input component of the touch camera controller on the main camera; null without one.
  // Looked up on each call rather than cached: the registry outlives the play scene, and a
  // cached pointer would dangle after "GamePlay" is reloaded.
  platform::TouchInputController* TouchInput() const;

  // The ad mediation callbacks, used by the rewarded and app-open ad flow.
  KVR::Events::VoidEventChannelSO* adLoadClickedEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adloadDisplayFailedEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adloadDisplayedEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adLoadFailedEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adLoadHideEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adLoadRevenueEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adLoadedClickedEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adReceivedRewardEvent = nullptr;
  KVR::Events::VoidEventChannelSO* adOnShowRewardAds = nullptr;
  KVR::Events::VoidEventChannelSO* adDisplayed = nullptr;
  KVR::Events::VoidEventChannelSO* adDisplayedFailed = nullptr;
  KVR::Events::VoidEventChannelSO* openAdloadDisplayFailedEvent = nullptr;
  KVR::Events::VoidEventChannelSO* openAdLoadHideEvent = nullptr;
  KVR::Events::VoidEventChannelSO* openAdLoadedEvent = nullptr;
  KVR::Events::VoidEventChannelSO* openAdLoadFailedEvent = nullptr;

  // Adds `event` to the channel of `type`. Nothing when the entry is empty, or when the listener
  // does not have the shape of the entry's kind (it is then never called).
  template <class L>
  void RegisterEvent(::EventNameType type, const L& event);
  template <class T, class C, class... Args>
  void RegisterEvent(::EventNameType type, T* target, void (C::*method)(Args...)) {
    RegisterEvent(type, Listener<Args...>(target, method));
  }
  // Removes one registration, as the entry's kind removes (list: earliest, chain: latest). A
  // listener of another shape removes nothing.
  template <class L>
  void RemoveEvent(::EventNameType type, const L& event);
  template <class T, class C, class... Args>
  void RemoveEvent(::EventNameType type, T* target, void (C::*method)(Args...)) {
    RemoveEvent(type, Listener<Args...>(target, method));
  }
  void RemoveAllEvent(::EventNameType type);
  // The channel of `type` as kind T, or null when the entry is empty; see Event::GetEvent.
  template <class T>
  T* GetEvent(::EventNameType type) const {
    const Event* entry = Entry(type);
    return entry ? entry->GetEvent<T>() : nullptr;
  }

 private:
  struct Table;

  GameManager() = default;
  static std::unique_ptr<GameManager> Build(const Table& table);

  const Event* Entry(::EventNameType type) const;
  void WarnWrongShape(::EventNameType type, const char* operation) const;
  // Calls f with the channel as its registry kind; channels of other kinds are left alone. The
  // kinds are disjoint classes, so there is no order in which to test them.
  template <class F>
  static void VisitRegistryKind(EventChannelBase& channel, F&& f);

  std::vector<std::shared_ptr<EventChannelBase>> adChannels_;  // keeps the ad channels alive
};

template <class T>
T* Event::GetEvent() const {
  static_assert(std::is_base_of_v<EventChannelBase, T>, "GetEvent asks for a channel kind");
  if (!eventChannel) return nullptr;
  if constexpr (std::is_same_v<T, EventChannelBase>) {
    return eventChannel.get();
  } else {
    if (eventChannel->Kind() != T::kKind) ThrowKindMismatch(T::kKind);
    return static_cast<T*>(eventChannel.get());
  }
}

template <class F>
void GameManager::VisitRegistryKind(EventChannelBase& channel, F&& f) {
  switch (channel.Kind()) {
    case ChannelKind::Void:
      return f(static_cast<VoidEventChannel&>(channel));
    case ChannelKind::Bool:
      return f(static_cast<BoolEventChannel&>(channel));
    case ChannelKind::Int:
      return f(static_cast<IntEventChannel&>(channel));
    case ChannelKind::PopupShow:
      return f(static_cast<PopupShowEventChannel&>(channel));
    case ChannelKind::String:
      return f(static_cast<StringEventChannel&>(channel));
    case ChannelKind::BoastCastMessage:
      return f(static_cast<BoastCastMessageEventChannel&>(channel));
    default:
      return;
  }
}

template <class L>
void GameManager::RegisterEvent(::EventNameType type, const L& event) {
  static_assert(kIsRegistryListener<L>, "no registry channel kind takes this listener");
  const Event* entry = Entry(type);
  if (!entry || !entry->eventChannel) return;
  VisitRegistryKind(*entry->eventChannel, [&](auto& channel) {
    if constexpr (std::is_same_v<L, ListenerOf<decltype(channel)>>) {
      channel.Register(event);
    } else {
      WarnWrongShape(type, "registered");
    }
  });
}

template <class L>
void GameManager::RemoveEvent(::EventNameType type, const L& event) {
  static_assert(kIsRegistryListener<L>, "no registry channel kind takes this listener");
  const Event* entry = Entry(type);
  if (!entry || !entry->eventChannel) return;
  VisitRegistryKind(*entry->eventChannel, [&](auto& channel) {
    if constexpr (std::is_same_v<L, ListenerOf<decltype(channel)>>) {
      channel.Remove(event);
    } else {
      WarnWrongShape(type, "removed");
    }
  });
}
