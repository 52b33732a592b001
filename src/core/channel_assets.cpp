/*
 * Keeps one channel per name in a map and creates channels on demand. GetShared looks the name up,
 * builds the class matching the requested kind if nothing is there, and otherwise checks that the
 * stored kind agrees before sharing the pointer. Find only looks and does not create.
 */
#include "core/channel_assets.h"

#include <map>
#include <stdexcept>

#include "core/audio_play_event_channel.h"
#include "core/event_channel_so.h"
#include "core/list_event_channel.h"
#include "core/popup_show_event_channel.h"

namespace {

using Store = std::map<std::string, std::shared_ptr<EventChannelBase>, std::less<>>;

// Built at the first call, so it is ready even for a request made during static initialisation.
Store& TheStore() {
  static Store store;
  return store;
}

// Each case must build the class whose kKind equals the case, because Get casts on the strength of
// the kind alone. A new kind needs a case here, or asking for it ends in the throw below.
std::shared_ptr<EventChannelBase> Make(ChannelKind kind, std::string name) {
  switch (kind) {
    case ChannelKind::Void:
      return std::make_shared<VoidEventChannel>(std::move(name));
    case ChannelKind::Bool:
      return std::make_shared<BoolEventChannel>(std::move(name));
    case ChannelKind::Int:
      return std::make_shared<IntEventChannel>(std::move(name));
    case ChannelKind::String:
      return std::make_shared<StringEventChannel>(std::move(name));
    case ChannelKind::BoastCastMessage:
      return std::make_shared<BoastCastMessageEventChannel>(std::move(name));
    case ChannelKind::PopupShow:
      return std::make_shared<PopupShowEventChannel>(std::move(name));
    case ChannelKind::AudioPlay:
      return std::make_shared<AudioPlayEventChannel>(std::move(name));
    case ChannelKind::VoidSO:
      return std::make_shared<KVR::Events::VoidEventChannelSO>(std::move(name));
    case ChannelKind::BoolSO:
      return std::make_shared<KVR::Events::BoolEventChannelSO>(std::move(name));
    case ChannelKind::IntSO:
      return std::make_shared<KVR::Events::IntEventChannelSO>(std::move(name));
  }
  throw std::logic_error("unknown channel kind");
}

}  // namespace

std::shared_ptr<EventChannelBase> ChannelAssets::GetShared(ChannelKind kind,
                                                           std::string_view name) {
  Store& store = TheStore();
  auto it = store.find(name);
  if (it == store.end()) {
    it = store.emplace(std::string(name), Make(kind, std::string(name))).first;
  } else if (it->second->Kind() != kind) {
    // A name first requested as Bool and later as Int lands here; handing the channel out would
    // make Get's static_cast invalid.
    throw std::logic_error("channel asset '" + std::string(name) + "' is a " +
                           ChannelKindName(it->second->Kind()) + ", not a " +
                           ChannelKindName(kind));
  }
  return it->second;
}

EventChannelBase* ChannelAssets::Find(std::string_view name) {
  Store& store = TheStore();
  auto it = store.find(name);
  return it == store.end() ? nullptr : it->second.get();
}

void ChannelAssets::Reset() {
  // References from Get and pointers from Find dangle after this unless someone still holds a
  // shared pointer to the channel.
  TheStore().clear();
}
