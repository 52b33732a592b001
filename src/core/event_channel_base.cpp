/*
 * Translates channel kinds to and from their class names through one table, and uses the name to
 * label listener failures in the log.
 */
#include "core/event_channel_base.h"

#include <cstdio>

#include "platform/log.h"

namespace {

struct KindName {
  ChannelKind kind;
  const char* name;
};

// Both lookups read this table, so a kind without a row is named "?" and cannot be found by name.
constexpr KindName kKindNames[] = {
    {ChannelKind::Void, "VoidEventChannel"},
    {ChannelKind::Bool, "BoolEventChannel"},
    {ChannelKind::Int, "IntEventChannel"},
    {ChannelKind::String, "StringEventChannel"},
    {ChannelKind::BoastCastMessage, "BoastCastMessageEventChannel"},
    {ChannelKind::PopupShow, "PopupShowEventChannel"},
    {ChannelKind::AudioPlay, "AudioPlayEventChannel"},
    {ChannelKind::VoidSO, "VoidEventChannelSO"},
    {ChannelKind::BoolSO, "BoolEventChannelSO"},
    {ChannelKind::IntSO, "IntEventChannelSO"},
};

}  // namespace

const char* ChannelKindName(ChannelKind kind) {
  for (const auto& k : kKindNames) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

std::optional<ChannelKind> ChannelKindFromName(std::string_view name) {
  for (const auto& k : kKindNames) {
    // The match is exact and case-sensitive: "VoidEventChannel" gives Void, "voidEventChannel"
    // gives nothing.
    if (name == k.name) return k.kind;
  }
  return std::nullopt;
}

void EventChannelBase::LogListenerFailure(const void* target, const char* what) const {
  char address[32];
  // The target is only printed as an address, not dereferenced.
  std::snprintf(address, sizeof(address), "%p", target);
  platform::Log::Error(std::string(ChannelKindName(Kind())) + " '" + name_ +
                       "': a listener (target " + address + ") failed: " + what);
}
