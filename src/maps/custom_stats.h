#pragma once
// Configured characters of a zone. The zone's kind decides which kinds it spawns; the load
// skips the others, so a kind is told apart with dynamic_cast.

#include <string>

#include "maps/b_transform.h"
#include "platform/math.h"

struct ProductMachineStats;

struct CustomBaseStats {
  virtual ~CustomBaseStats() = default;
  std::string name;
  std::string skeletonDataAssets;     // the character's look
  platform::Vector2 defaultPosition;  // home cell
  // Figure scale, used as (x, y); z is kept 0.
  platform::Vector3 skinScale = {1.f, 1.f, 0.f};
};

struct CustomGuestStats : CustomBaseStats {
  platform::Vector2 outPos;  // cell where the guest leaves
};

struct CustomGuestConveyorStats : CustomBaseStats {
  BTransform bTransform;
  platform::Vector2 outPos;
};

struct CustomStaffStats : CustomBaseStats {
  int staffId = 0;  // becomes the member's customId
  bool isUnlock = false;
  bool isMain = false;
};

struct CustomStaffPartTimeStats : CustomBaseStats {};

struct CustomStaffConveyorStats : CustomBaseStats {
  BTransform bTransform;
  int hasCodeMyMachine = 0;  // editing aid
  // The machine this member serves: one of the same map's conveyor machines, or null.
  const ProductMachineStats* myMachine = nullptr;
};
