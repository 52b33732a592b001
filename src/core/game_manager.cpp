/*
 * Builds the event registry in two stages: JSON or the built-in names are first reduced to a plain
 * table of channel names, which Build then turns into shared channels. Validation belongs to the
 * first stage, so a rejected asset throws before a channel is acquired. Instance drives this on
 * first use, keeps the result in a file-level pointer and swaps in the built-in names when the
 * content is unusable. Later lookups go through Entry, which indexes by enum value.
 */
#include "core/game_manager.h"

#include <map>
#include <stdexcept>

#include "core/channel_assets.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/touch_camera.h"

namespace {

std::unique_ptr<GameManager> g_instance;
// Holds the reason the asset was rejected while the built-in table is in use; empty after a
// successful load or a reset.
std::string g_loadError;

// The shipped asset names the same channels, so content that refers to a channel by name still
// meets the registry when the game falls back to this table. Indexed by EventNameType value.
constexpr const char* kBuiltInChannels[kEventNameTypeCount] = {
    "Init",
    "Init done",
    "Start game",
    "Gold change",
    "Event system click",
    "Tutorial complete",
    "Tutorial activate",
    "Machine star up",
    "Machine level up",
    "Guest order",
    "Product sell",
    "Tip activate",
    "Hide all popup",
    "Map unlock all machine",
    "Map upgrade full level",
    "Marketing start",
    "Marketing stop",
    "Popup show",
    "Upgrade map unlock",
    "Map load update",
    "Staff box appear",
    "Not enough gems",
    "Product machine up level 6",
    "Boast cast",
    "Game start show popup done",
    "Game invite staff",
};

// Ties a JSON key to the member it fills and to its fallback name. Slot i of Table::ads belongs to
// row i, so FromJson, BuiltIn and Build must all walk the rows by the same index.
struct AdChannelField {
  const char* field;
  KVR::Events::VoidEventChannelSO* GameManager::*member;
  const char* builtInName;
};

constexpr AdChannelField kAdChannels[] = {
    {"adLoadClickedEvent", &GameManager::adLoadClickedEvent, "Ad load clicked"},
    {"adloadDisplayFailedEvent", &GameManager::adloadDisplayFailedEvent, "Ad load display failed"},
    {"adloadDisplayedEvent", &GameManager::adloadDisplayedEvent, "Ad load displayed"},
    {"adLoadFailedEvent", &GameManager::adLoadFailedEvent, "Ad load failed"},
    {"adLoadHideEvent", &GameManager::adLoadHideEvent, "Ad load hide"},
    {"adLoadRevenueEvent", &GameManager::adLoadRevenueEvent, "Ad load revenue"},
    {"adLoadedClickedEvent", &GameManager::adLoadedClickedEvent, "Ad loaded clicked"},
    {"adReceivedRewardEvent", &GameManager::adReceivedRewardEvent, "Ad received reward"},
    {"adOnShowRewardAds", &GameManager::adOnShowRewardAds, "Ad on show reward ads"},
    {"adDisplayed", &GameManager::adDisplayed, "Ad displayed"},
    {"adDisplayedFailed", &GameManager::adDisplayedFailed, "Ad displayed failed"},
    {"openAdloadDisplayFailedEvent", &GameManager::openAdloadDisplayFailedEvent,
     "Open ad load display failed"},
    {"openAdLoadHideEvent", &GameManager::openAdLoadHideEvent, "Open ad load hide"},
    {"openAdLoadedEvent", &GameManager::openAdLoadedEvent, "Open ad loaded"},
    {"openAdLoadFailedEvent", &GameManager::openAdLoadFailedEvent, "Open ad load failed"},
};
constexpr size_t kAdChannelCount = std::size(kAdChannels);

// Turns a name clash into a null result, so a clash costs one channel and the rest of the registry
// is still built. This matters for the built-in table, whose names skip the claim checks of
// FromJson.
std::shared_ptr<EventChannelBase> Acquire(ChannelKind kind, const std::string& name) {
  try {
    return ChannelAssets::GetShared(kind, name);
  } catch (const std::logic_error& e) {
    // Only code can have claimed the name for another kind; the entry stays empty.
    platform::Log::Error(std::string("Game manager: ") + e.what());
    return nullptr;
  }
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

}  // namespace

// What an asset (or the built-in table) says, before any channel is made.
struct GameManager::Table {
  std::string events[kEventNameTypeCount];  // channel name per event; empty: no channel
  std::string ads[kAdChannelCount];
};

// Reads the stored channel's kind, so it must not be reached with an empty entry; GetEvent returns
// null for those first.
void Event::ThrowKindMismatch(ChannelKind asked) const {
  throw std::logic_error(std::string("event ") + EventNameTypeName(eventNameType) + " holds a " +
                         ChannelKindName(eventChannel->Kind()) + ", asked for a " +
                         ChannelKindName(asked));
}

GameManager& GameManager::Instance() {
  if (!g_instance) {
    // A ContentError leads to the fallback. Another exception type passes to the caller with
    // g_instance still null, so the next call tries the load again.
    try {
      g_instance = Load(kResourceName);
      g_loadError.clear();
    } catch (const platform::ContentError& e) {
      g_loadError = e.what();
      platform::Log::Error(std::string("Game manager: ") + e.what() +
                           " (using the built-in event table)");
      // Storing the fallback makes the pointer non-null, so the asset is not read again until
      // ResetInstance.
      g_instance = BuiltIn();
    }
  }
  return *g_instance;
}

// References obtained from Instance dangle after this; the next Instance call loads afresh.
void GameManager::ResetInstance() {
  g_instance.reset();
  g_loadError.clear();
}

const std::string& GameManager::LoadError() {
  return g_loadError;
}

std::unique_ptr<GameManager> GameManager::Load(std::string_view resourceName) {
  return FromJson(platform::Resources::LoadJson(resourceName),
                  platform::Resources::FileNameFor(resourceName));
}

std::unique_ptr<GameManager> GameManager::Build(const Table& table) {
  // The constructor is private, which rules out std::make_unique here.
  auto manager = std::unique_ptr<GameManager>(new GameManager());
  manager->events.reserve(kEventNameTypeCount);
  for (int i = 0; i < kEventNameTypeCount; ++i) {
    auto type = static_cast<EventNameType>(i);
    const std::string& name = table.events[i];
    // The entry is added even without a channel, because position i must stay the entry of enum
    // value i.
    manager->events.emplace_back(type,
                                 name.empty() ? nullptr : Acquire(EventNameTypeKind(type), name));
  }
  for (size_t i = 0; i < kAdChannelCount; ++i) {
    // The cast below relies on the kind requested here; a null result stays null through it.
    auto channel = Acquire(ChannelKind::VoidSO, table.ads[i]);
    (*manager).*kAdChannels[i].member =
        static_cast<KVR::Events::VoidEventChannelSO*>(channel.get());
    manager->adChannels_.push_back(std::move(channel));
  }
  return manager;
}

std::unique_ptr<GameManager> GameManager::FromJson(const platform::Json& json,
                                                   const std::string& file) {
  platform::ContentReader root(json, file);
  Table table;
  // Kinds claimed in this file, so a name given two kinds is found before anything is made.
  std::map<std::string, ChannelKind, std::less<>> claimed;
  // Looks first at names seen in this file, then at channels that already exist. Reusing a name is
  // accepted while the kinds agree: a name claimed as Int by an event fails when an ad field,
  // which needs VoidSO, claims it too.
  auto claim = [&](const platform::ContentReader& at, std::string_view key, const std::string& name,
                   ChannelKind kind) {
    std::optional<ChannelKind> existing;
    if (auto it = claimed.find(name); it != claimed.end()) {
      existing = it->second;
    } else if (EventChannelBase* channel = ChannelAssets::Find(name)) {
      existing = channel->Kind();
    }
    if (existing && *existing != kind) {
      at.Fail(key, "channel " + Quoted(name) + " is a " + ChannelKindName(*existing) +
                       ", it cannot also be a " + ChannelKindName(kind));
    }
    claimed.emplace(name, kind);
  };

  std::vector<platform::ContentReader> entries = root.Array("events");
  // Runs over the enum rather than the entries, so a short list is reported at its first gap: with
  // 3 entries, indexes 0 to 2 are read and the failure names events[3].
  for (int i = 0; i < kEventNameTypeCount; ++i) {
    auto expected = static_cast<EventNameType>(i);
    std::string place = "events[" + std::to_string(i) + "]";
    if (static_cast<size_t>(i) >= entries.size()) {
      root.Fail(place, std::string("missing: expected the entry of ") +
                           EventNameTypeName(expected) + " (value " + std::to_string(i) +
                           "); there is one entry per event, in value order");
    }
    const platform::ContentReader& entry = entries[i];
    auto typeName = entry.Get<std::string>("eventNameType");
    auto type = EventNameTypeFromName(typeName);
    if (!type) entry.Fail("eventNameType", "unknown event " + Quoted(typeName));
    // Catches swapped and duplicated entries: if entry 3 names the event of value 4, it fails here
    // instead of giving event 3 the wrong channel.
    if (*type != expected) {
      entry.Fail("eventNameType", std::string("expected ") + EventNameTypeName(expected) +
                                      " (value " + std::to_string(i) + "), found " + typeName +
                                      " (value " + std::to_string(static_cast<int>(*type)) +
                                      "); entries go in value order");
    }

    std::string channel = entry.Get<std::string>("channel", std::string());
    // After the read above, an explicit empty string looks the same as an absent key, so the raw
    // JSON is consulted to refuse it.
    if (entry.Has("channel") && !entry.json().at("channel").is_null() && channel.empty()) {
      entry.Fail("channel", "expected a channel name, or null for no channel");
    }
    // A named channel requires a kind. A kind given without a channel is checked as well, so a
    // wrong one does not stay hidden until a name is added.
    if (!channel.empty() || entry.Has("kind")) {
      auto kindName = entry.Get<std::string>("kind");
      auto kind = ChannelKindFromName(kindName);
      if (!kind) entry.Fail("kind", "unknown channel kind " + Quoted(kindName));
      // The file's kind is a cross-check: the event decides, and Build takes the kind from
      // EventNameTypeKind.
      if (*kind != EventNameTypeKind(expected)) {
        entry.Fail("kind", std::string(EventNameTypeName(expected)) + " takes a " +
                               ChannelKindName(EventNameTypeKind(expected)) + ", found " +
                               kindName);
      }
    }
    if (!channel.empty()) claim(entry, "channel", channel, EventNameTypeKind(expected));
    // The map in claim holds its own copy of the name, so the string can be moved out now.
    table.events[i] = std::move(channel);
  }
  if (entries.size() > static_cast<size_t>(kEventNameTypeCount)) {
    root.Fail("events[" + std::to_string(kEventNameTypeCount) + "]",
              "unexpected entry: there are " + std::to_string(kEventNameTypeCount) +
                  " events, values 0 to " + std::to_string(kEventNameTypeCount - 1));
  }

  platform::ContentReader ads = root.Child("adChannels");
  for (size_t i = 0; i < kAdChannelCount; ++i) {
    const char* field = kAdChannels[i].field;
    auto name = ads.Get<std::string>(field);
    // Unlike an event, an ad field cannot opt out of having a channel.
    if (name.empty()) ads.Fail(field, "expected a channel name");
    claim(ads, field, name, ChannelKind::VoidSO);
    table.ads[i] = std::move(name);
  }

  return Build(table);
}

std::unique_ptr<GameManager> GameManager::BuiltIn() {
  Table table;
  for (int i = 0; i < kEventNameTypeCount; ++i) table.events[i] = kBuiltInChannels[i];
  for (size_t i = 0; i < kAdChannelCount; ++i) table.ads[i] = kAdChannels[i].builtInName;
  return Build(table);
}

const Event* GameManager::Entry(::EventNameType type) const {
  // A negative enum value becomes a huge index in this conversion, so the single comparison below
  // rejects both ends of the range.
  auto index = static_cast<size_t>(type);
  return index < events.size() ? &events[index] : nullptr;
}

// Dereferences the entry and its channel unchecked; RegisterEvent and RemoveEvent have already
// returned for a missing or empty one.
void GameManager::WarnWrongShape(::EventNameType type, const char* operation) const {
  const Event* entry = Entry(type);
  platform::Log::Warning(std::string("event ") + EventNameTypeName(type) + " holds a " +
                         ChannelKindName(entry->eventChannel->Kind()) +
                         "; a listener of another shape was not " + operation);
}

void GameManager::RemoveAllEvent(::EventNameType type) {
  const Event* entry = Entry(type);
  // Makes empty entries a no-op, so GameEventBase can sweep the whole enum without asking which
  // events have channels.
  if (!entry || !entry->eventChannel) return;
  VisitRegistryKind(*entry->eventChannel, [](auto& channel) { channel.RemoveAll(); });
}

platform::TouchInputController* GameManager::TouchInput() const {
  platform::Camera* cam = platform::Camera::main();
  return cam ? cam->GetComponent<platform::TouchInputController>() : nullptr;
}
