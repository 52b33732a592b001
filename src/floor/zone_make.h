#pragma once
// The direct kitchen: its waiters take orders, cook on the machines of its product lines and
// carry the products to the guests; they also carry the products chefs leave on pass tables.

#include "floor/zone_base.h"
#include "production/make_task_zone.h"

class AudioPlayEventChannel;
class CustomStaffNormal;

class ZoneMake : public ZoneBase, public IMakeTaskZone {
 public:
  AudioPlayEventChannel* cookDoneEffect = nullptr;
  AudioPlayEventChannel* orderDoneEffect = nullptr;

  void OnGameInit() override;
  void CallBack_UpgradeUnlock(int index);
  void Raiesd_CookDoneEffect();
  void Raiesd_OrderDoneEffect();
  void UnlockCustomWaiter(CustomStaffNormal* customStaff);

  bool HasCustomAvailable() const override { return GetCustomAvailable() != nullptr; }
  void AddMakeTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                   IMakeTaskZone* zoneMake) override;
};

// Unlocks up to `count` locked regular staff of `zone` in spawn order: without a box when the
// map's record lists the member as unboxed, else by showing its box.
void UnlockStaffOfZone(ZoneBase& zone, int count);
