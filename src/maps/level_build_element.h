#pragma once
// One row of the world view: a map of the current group with its icon, number, name and how far
// the player has come with it.
//
// References are optional: a null one is skipped.

#include "platform/component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform
class LocalizeEvent;
struct MapStats;

enum class LevelBuildState { BUILT, CURRENT, LOCKED };

class LevelBuildElement : public platform::Component {
 public:
  platform::GameObject* card = nullptr;  // what pops in; centred in the row
  platform::Image* icon = nullptr;
  LocalizeEvent* numberLocalizeEvent = nullptr;  // variable "number", from 1
  LocalizeEvent* nameLocalizeEvent = nullptr;    // variable "name"
  LocalizeEvent* stateLocalizeEvent = nullptr;
  platform::Image* stateBadge = nullptr;
  platform::GameObject* currentMark = nullptr;  // shown on the map played now

  LevelBuildState State() const { return state_; }
  // `slot` counts the group's maps from 0.
  void Set(const MapStats& map, int slot, LevelBuildState state);

 private:
  LevelBuildState state_ = LevelBuildState::LOCKED;
};
