#pragma once
// The back kitchen: its chefs cook on their own machines and put the products on pass tables,
// from which the waiters of the direct kitchen carry them on.

#include <vector>

#include "floor/zone_base.h"
#include "production/make_task_zone.h"

class AudioPlayEventChannel;
class CustomStaffNormal;
class OrderTablePos;
class ZoneMake;

class ZoneMakeIndir : public ZoneBase, public IMakeTaskZone {
 public:
  std::vector<OrderTablePos*> orderTablePosList;  // spawn order
  ZoneMake* makeZone = nullptr;
  AudioPlayEventChannel* cookDoneEffect = nullptr;

  void OnGameInit() override;
  void CallBack_UpgradeUnlock(int index);
  void AddTablePos(OrderTablePos* orderTablePos) { orderTablePosList.push_back(orderTablePos); }
  bool TryGetOrderTablePosAvaliable(OrderTablePos*& orderTablePos) const;
  // The first free table, or else any table at random (it then holds two products).
  OrderTablePos* GetOrderTablePos() const;
  void Raiesd_CookDoneEffect();
  void UnlockCustomChef(CustomStaffNormal* customStaff);

  bool HasCustomAvailable() const override { return GetCustomAvailable() != nullptr; }
  void AddMakeTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                   IMakeTaskZone* zoneMake) override;
};
