/*
 * Sends guests to order positions and opens more positions as upgrades arrive. Init fills the two
 * waiting lists, and UpdateBase takes one entry from each and passes the pair to the guest's
 * DoOrder. Upgraded single positions join the back of the same list, behind those already free. A
 * position taken by a dispatch returns to use only through AddAvailableOrderPos.
 */
#include "floor/zone_order.h"

#include <algorithm>

#include "floor/custom_guest.h"
#include "floor/order_pos.h"
#include "floor/order_pos_group.h"
#include "floor/order_task.h"
#include "floor/zone_make.h"
#include "maps/map_stats.h"
#include "platform/time.h"
#include "production/product_manager.h"

void ZoneOrder::OnGameInit() {
  RegisterEvent(EventNameType::INIT, &ZoneOrder::Init);
  RegisterEvent(EventNameType::UPGRADE_MAP_UNLOCK, &ZoneOrder::OnUnlockGuest);
}

void ZoneOrder::Init() {
  for (CustomBase* custom : customBases) AddCustomAvailable(custom);
  for (OrderPos* pos : orderPosList) {
    if (pos->IsUnLock()) AddAvailableOrderPos(pos);
  }
}

void ZoneOrder::UpdateBase() {
  ZoneBase::UpdateBase();
  // The countdown keeps falling below zero while no pair can be made, so the first pair to appear
  // goes out on that update without a further wait.
  time -= platform::Time::deltaTime();
  if (time > 0) return;
  OrderPos* pos = GetAvailableOrderPos();
  CustomBase* guest = GetCustomAvailable();
  if (!pos || !guest) return;
  // Both leave their lists before DoOrder runs, so the next dispatch cannot pick either of them
  // again.
  RemoveCustomAvailable(guest);
  RemoveAvailableOrderPos(pos);
  if (auto* customGuest = dynamic_cast<CustomGuest*>(guest)) customGuest->DoOrder(pos, this);
  // The wait restarts only after a dispatch, and any overshoot below zero is dropped.
  time = DISPATCH_SECONDS;
}

void ZoneOrder::OnUnlockGuest(int index) {
  ProductManager* registry = ProductManager::Instance();
  const MapStats* map = registry ? registry->mapStats : nullptr;
  if (!map || index < 0 || index >= static_cast<int>(map->upgradeElmentsList.size())) return;
  const UpgradeElementStats* upgrade = map->upgradeElmentsList[static_cast<size_t>(index)].get();
  if (auto* guests = dynamic_cast<const UpgradeGuest*>(upgrade)) {
    int left = guests->numberCustomer;
    for (OrderPos* pos : orderPosList) {
      if (left <= 0) break;
      // Seats of a group open with their group, not one by one. With two to unlock and positions
      // open, locked, group seat, locked, the second and fourth are opened.
      if (pos->IsUnLock() || pos->IsGroup()) continue;
      pos->Unlock(true);
      AddAvailableOrderPos(pos);
      --left;
    }
  } else if (auto* tables = dynamic_cast<const UpgradeTableGroup*>(upgrade)) {
    int left = tables->numberTableGroup;
    for (size_t i = 0; i < orderPosGroups.size() && left > 0; ++i) {
      OrderPosGroup* group = orderPosGroups[i];
      // The seat count must match exactly: an upgrade for groups of four passes over a locked
      // group of two.
      if (group->IsUnlock() ||
          static_cast<int>(group->orderPos.size()) != tables->numberTableGroupGuest) {
        continue;
      }
      group->Unlock(true, static_cast<int>(i));
      --left;
    }
  }
}

OrderPos* ZoneOrder::GetAvailableOrderPos() const {
  return availableOrderPosList.empty() ? nullptr : availableOrderPosList.front();
}

void ZoneOrder::RemoveAvailableOrderPos(const OrderPos* orderPos) {
  auto it = std::find(availableOrderPosList.begin(), availableOrderPosList.end(), orderPos);
  if (it != availableOrderPosList.end()) availableOrderPosList.erase(it);
}

void ZoneOrder::AddTaskOrder(std::shared_ptr<OrderTask> orderTask) {
  if (makeZone) makeZone->AddTask(std::move(orderTask));
}
