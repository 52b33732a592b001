/*
 * Connects a cooking zone to map upgrades, pass-table choice and the task queue. A chef upgrade
 * arrives as an index into the map's upgrade list and becomes a number of staff to unlock, while
 * an order becomes a task carrying its machine and its destination zone. Table choice falls back
 * from free to random, so it yields null only when no table was added.
 */
#include "floor/zone_make_indir.h"

#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"
#include "floor/custom_staff_normal.h"
#include "floor/make_indir_product_task.h"
#include "floor/order_table_pos.h"
#include "floor/zone_make.h"
#include "maps/map_stats.h"
#include "platform/random.h"
#include "production/product_manager.h"

void ZoneMakeIndir::OnGameInit() {
  // The scene may name its own; otherwise the shipped effects.
  if (!cookDoneEffect)
    cookDoneEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound cook done");
  RegisterEvent(EventNameType::UPGRADE_MAP_UNLOCK, &ZoneMakeIndir::CallBack_UpgradeUnlock);
}

void ZoneMakeIndir::CallBack_UpgradeUnlock(int index) {
  ProductManager* registry = ProductManager::Instance();
  const MapStats* map = registry ? registry->mapStats : nullptr;
  // The event carries only an index; without a loaded map, or outside its list, there is nothing
  // to look up.
  if (!map || index < 0 || index >= static_cast<int>(map->upgradeElmentsList.size())) return;
  // The same event also announces guest and table upgrades. The cast gives null for those, and
  // this zone ignores them.
  if (auto* chefs = dynamic_cast<const UpgradeChef*>(
          map->upgradeElmentsList[static_cast<size_t>(index)].get())) {
    UnlockStaffOfZone(*this, chefs->numberCustomer);
  }
}

bool ZoneMakeIndir::TryGetOrderTablePosAvaliable(OrderTablePos*& orderTablePos) const {
  for (OrderTablePos* table : orderTablePosList) {
    if (table->IsAvailible()) {
      orderTablePos = table;
      return true;
    }
  }
  orderTablePos = nullptr;
  return false;
}

OrderTablePos* ZoneMakeIndir::GetOrderTablePos() const {
  OrderTablePos* table = nullptr;
  if (TryGetOrderTablePosAvaliable(table)) return table;
  if (orderTablePosList.empty()) return nullptr;
  // The empty check above must come first, as an empty list has no index to draw.
  return orderTablePosList[static_cast<size_t>(
      platform::Random::Range(0, static_cast<int>(orderTablePosList.size())))];
}

void ZoneMakeIndir::Raiesd_CookDoneEffect() {
  if (cookDoneEffect) cookDoneEffect->RaiseEvent();
}

void ZoneMakeIndir::UnlockCustomChef(CustomStaffNormal* customStaff) {
  customStaff->ChangeUnlock(true);
  customStaff->UpdateStatusBody();
}

void ZoneMakeIndir::AddMakeTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                                IMakeTaskZone* zoneMake) {
  // This casts across from the interface to the concrete kitchen; a destination of another type
  // reaches the task as null.
  AddTask(std::make_shared<MakeIndirProductTask>(machine, std::move(order),
                                                 dynamic_cast<ZoneMake*>(zoneMake)));
}
