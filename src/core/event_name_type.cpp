/*
 * Answers an event's name and channel kind from a table whose row number is the event's value.
 * Lookups by value check the range and then index directly; the lookup by name scans the rows and
 * turns the row number back into the event.
 */
#include "core/event_name_type.h"

namespace {

// Rows must stay in enum order: GOLD_CHANGE is 3, so row 3 carries its name and kind. A row left
// out would shift the later events and leave the last name null, which the scan by name cannot
// compare.
struct EventInfo {
  const char* name;
  ChannelKind kind;
};

// Indexed by value.
constexpr EventInfo kEvents[kEventNameTypeCount] = {
    {"INIT", ChannelKind::Void},
    {"INIT_DONE", ChannelKind::Void},
    {"START_GAME", ChannelKind::Void},
    {"GOLD_CHANGE", ChannelKind::Void},
    {"EVENT_SYSTEM_CLICK", ChannelKind::Bool},
    {"TUTORIAL_COMPLETE", ChannelKind::Int},
    {"TUTORIAL_ACTIVATE", ChannelKind::Void},
    {"MACHINE_STAR_UP", ChannelKind::Void},
    {"MACHINE_LEVEL_UP", ChannelKind::Void},
    {"GUEST_ORDER", ChannelKind::Void},
    {"PRODUCT_SELL", ChannelKind::Void},
    {"TIP_ACTIVATE", ChannelKind::Void},
    {"HIDE_ALL_POPUP", ChannelKind::Void},
    {"MAP_UNLOCK_ALL_MACHINE", ChannelKind::Void},
    {"MAP_UPGRADE_FULL_LEVEL", ChannelKind::Void},
    {"MARKETING_START", ChannelKind::Void},
    {"MARKETING_STOP", ChannelKind::Void},
    {"POPUP_SHOW", ChannelKind::PopupShow},
    {"UPGRADE_MAP_UNLOCK", ChannelKind::Int},
    {"MAP_LOAD_UPDATE", ChannelKind::Void},
    {"STAFF_BOX_APPEAR", ChannelKind::Void},
    {"NOT_ENOUGH_GEMS", ChannelKind::Void},
    {"PRODUCT_MACHINE_UP_LEVEl_6", ChannelKind::Void},
    {"BOAST_CAST", ChannelKind::BoastCastMessage},
    {"GAME_START_SHOW_POPUP_DONE", ChannelKind::Void},
    {"GAME_INVITE_STAFF", ChannelKind::Void},
};

// The enum can hold any int, so -1 and 26 are turned away while 0 to 25 pass.
bool InRange(EventNameType type) {
  int v = static_cast<int>(type);
  return v >= 0 && v < kEventNameTypeCount;
}

}  // namespace

const char* EventNameTypeName(EventNameType type) {
  return InRange(type) ? kEvents[static_cast<int>(type)].name : "?";
}

std::optional<EventNameType> EventNameTypeFromName(std::string_view name) {
  for (int i = 0; i < kEventNameTypeCount; ++i) {
    // The spelling must match exactly, down to the lower-case l in "PRODUCT_MACHINE_UP_LEVEl_6".
    if (name == kEvents[i].name) return static_cast<EventNameType>(i);
  }
  return std::nullopt;
}

ChannelKind EventNameTypeKind(EventNameType type) {
  // A value out of range also reports Void, so this result alone does not prove that the event
  // exists.
  return InRange(type) ? kEvents[static_cast<int>(type)].kind : ChannelKind::Void;
}
