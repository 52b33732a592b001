#pragma once
// The guests' zone: the guests, the order positions and the table groups. At most once per
// second it sends the first free guest to the first free position; guests fill positions in
// the order the positions became free. Order tasks go to the kitchen's queue (makeZone).

#include <memory>
#include <vector>

#include "floor/zone_base.h"

class OrderPos;
class OrderPosGroup;
class OrderTask;
class ZoneMake;

class ZoneOrder : public ZoneBase {
 public:
  static constexpr float DISPATCH_SECONDS = 1.f;

  ZoneMake* makeZone = nullptr;
  std::vector<OrderPos*> orderPosList;           // spawn order
  std::vector<OrderPos*> availableOrderPosList;  // unlocked, no guest, first-free first
  std::vector<OrderPosGroup*> orderPosGroups;    // spawn order
  float time = 0.f;                              // countdown to the next dispatch

  const std::vector<OrderPos*>& OrderPosList() const { return orderPosList; }
  const std::vector<OrderPosGroup*>& OrderPosGroups() const { return orderPosGroups; }

  void OnGameInit() override;
  void Init();
  void UpdateBase() override;
  void OnUnlockGuest(int index);

  void AddOrderPos(OrderPos* orderPos) { orderPosList.push_back(orderPos); }
  void AddOrderPosGroup(OrderPosGroup* group) { orderPosGroups.push_back(group); }
  OrderPos* GetAvailableOrderPos() const;
  void RemoveAvailableOrderPos(const OrderPos* orderPos);
  // No duplicate check.
  void AddAvailableOrderPos(OrderPos* orderPos) { availableOrderPosList.push_back(orderPos); }
  void AddTaskOrder(std::shared_ptr<OrderTask> orderTask);
};
