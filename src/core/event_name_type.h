#pragma once
// The game-wide events. The registry's entries are indexed by these values, so the numbers are
// part of the content format and must not change.

#include <optional>
#include <string_view>

#include "core/event_channel_base.h"

enum class EventNameType : int {
  INIT = 0,
  INIT_DONE = 1,
  START_GAME = 2,
  GOLD_CHANGE = 3,
  EVENT_SYSTEM_CLICK = 4,  // bool: the tap hit the interface
  TUTORIAL_COMPLETE = 5,   // int: the completed stage
  TUTORIAL_ACTIVATE = 6,
  MACHINE_STAR_UP = 7,
  MACHINE_LEVEL_UP = 8,
  GUEST_ORDER = 9,
  PRODUCT_SELL = 10,
  TIP_ACTIVATE = 11,
  HIDE_ALL_POPUP = 12,
  MAP_UNLOCK_ALL_MACHINE = 13,
  MAP_UPGRADE_FULL_LEVEL = 14,
  MARKETING_START = 15,
  MARKETING_STOP = 16,
  POPUP_SHOW = 17,          // the popup being shown
  UPGRADE_MAP_UNLOCK = 18,  // int: catalogue index of the map upgrade
  MAP_LOAD_UPDATE = 19,
  STAFF_BOX_APPEAR = 20,
  NOT_ENOUGH_GEMS = 21,
  PRODUCT_MACHINE_UP_LEVEl_6 = 22,
  BOAST_CAST = 23,  // the banner message
  GAME_START_SHOW_POPUP_DONE = 24,
  GAME_INVITE_STAFF = 25,
};

inline constexpr int kEventNameTypeCount = 26;

// "GOLD_CHANGE" for GOLD_CHANGE; "?" outside the range.
const char* EventNameTypeName(EventNameType type);
std::optional<EventNameType> EventNameTypeFromName(std::string_view name);
// The channel kind the registry entry of this event must hold.
ChannelKind EventNameTypeKind(EventNameType type);
