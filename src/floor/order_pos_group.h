#pragma once
// A table with its seats: its own table picture and chair, bought as a whole and opened from
// a box the first time. Locked -> box shown (bought, not opened) -> opened (seats free). A group
// opened before a reload opens without a box when its upgrade is replayed at game start.

#include <vector>

#include "floor/table_info_base.h"

class AudioPlayEventChannel;
class Box;
class ButtonAnimationBase;
class OrderPos;
class ZoneOrder;

namespace platform {
class SpriteRenderer;
}

class OrderPosGroup : public TableInfoBase {
 public:
  static constexpr float OPEN_DELAY = 0.5f;  // real seconds from the tap to the open table

  AudioPlayEventChannel* unboxEffect = nullptr;
  AudioPlayEventChannel* boxApperEffect = nullptr;
  ZoneOrder* myZone = nullptr;
  Box* boxAnimation = nullptr;
  platform::GameObject* chair = nullptr;
  ButtonAnimationBase* boxOpenBtn = nullptr;
  std::vector<OrderPos*> orderPos;  // the seats, spawn order
  bool isUnlock = false;
  platform::SpriteRenderer* skin = nullptr;  // the table picture, fetched at INIT
  int index = 0;                             // place in the order zone's group list

  ZoneOrder* MyZone() const { return myZone; }
  platform::GameObject* Chair() const { return chair; }
  const std::vector<OrderPos*>& OrderPoss() const { return orderPos; }
  bool IsUnlock() const { return isUnlock; }

  void InitBase() override;
  void StartBase() override;
  void Unlock(bool unlock, int groupIndex);
  void CheckUnlock();
  void PlayAnimationIdle();
  void PlayAnimationOpen();
};
