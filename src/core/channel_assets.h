#pragma once
// The process-wide store of channel assets by name. A channel asset exists once: whoever asks
// for "Gold change" gets the same channel, so a raiser and its listeners meet by holding the
// same asset, handed to them by name in configuration or through the event registry.
//
// Channels live until Reset (tests), which drops the store's references; holders of a shared
// reference (the registry) keep theirs alive but no longer meet new askers.

#include <memory>
#include <string>
#include <string_view>

#include "core/event_channel_base.h"

class ChannelAssets {
 public:
  // The channel of that name, made on first use. A name that already belongs to a channel of
  // another kind is a programming error (std::logic_error).
  template <class T>
  static T& Get(std::string_view name) {
    return static_cast<T&>(*GetShared(T::kKind, name));
  }
  static std::shared_ptr<EventChannelBase> GetShared(ChannelKind kind, std::string_view name);
  // The existing channel of that name, or null.
  static EventChannelBase* Find(std::string_view name);
  static void Reset();
};
