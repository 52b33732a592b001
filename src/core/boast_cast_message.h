#pragma once
// A message for the broadcast banner across the top of the screen. The type picks the sentence;
// a stage message also names the map group the player must reach first.

#include <utility>

#include "platform/localization.h"

enum class BoastCastType : int {
  NOT_ENOUGH_GEMS = 0,
  COMPLETE_STAGE = 1,
};

inline constexpr int kBoastCastTypeCount = 2;

struct BoastCastMessage {
  BoastCastType type = BoastCastType::NOT_ENOUGH_GEMS;

  explicit BoastCastMessage(BoastCastType type) : type(type) {}
  virtual ~BoastCastMessage() = default;

  BoastCastType Type() const { return type; }
};

struct CompleteStageBoastCastMessage : BoastCastMessage {
  platform::LocalizedString mapName;  // the group to reach, put into the sentence

  CompleteStageBoastCastMessage(BoastCastType type, platform::LocalizedString mapName)
      : BoastCastMessage(type), mapName(std::move(mapName)) {}

  const platform::LocalizedString& MapName() const { return mapName; }
};
