/*
 * Connects the direct kitchen to map upgrades, sounds and cooking orders. An unlocked upgrade
 * arrives as an index, UpgradeAt looks it up, and a waiter upgrade passes its number to
 * UnlockStaffOfZone, which works on any zone. The sounds are raised by the tasks through the zone
 * of the staff member at work.
 */
#include "floor/zone_make.h"

#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"
#include "data/level_data.h"
#include "floor/custom_staff_normal.h"
#include "floor/make_dir_product_task.h"
#include "maps/map_stats.h"
#include "production/product_manager.h"

namespace {

// Returns null without a map or for an index outside its list; a dynamic_cast of null is null too,
// so the caller's single check covers both cases.
const UpgradeElementStats* UpgradeAt(int index) {
  ProductManager* registry = ProductManager::Instance();
  const MapStats* map = registry ? registry->mapStats : nullptr;
  if (!map || index < 0 || index >= static_cast<int>(map->upgradeElmentsList.size())) {
    return nullptr;
  }
  return map->upgradeElmentsList[static_cast<size_t>(index)].get();
}

}  // namespace

void UnlockStaffOfZone(ZoneBase& zone, int count) {
  ProductManager* registry = ProductManager::Instance();
  LevelData* levelData = registry ? registry->levelData : nullptr;
  int done = 0;
  for (CustomBase* custom : zone.customBases) {
    if (done >= count) break;
    auto* staff = dynamic_cast<CustomStaffNormal*>(custom);
    // Skipped members do not use up the count. With the first unlocked, the second waiting at its
    // box and a count of 1, the third is handled. Leaving out the box check would let two upgrades
    // land on the same member.
    if (!staff || staff->IsUnlock() || staff->IsShowUnbox()) continue;
    if (levelData && levelData->IsStaffUnbox(staff->customId)) {
      staff->ChangeUnlock(true);
      staff->UpdateStatusBody();
    } else {
      staff->ShowUnbox();
    }
    ++done;
  }
}

// Effects are filled in only where none is set, before any task can raise them.
void ZoneMake::OnGameInit() {
  // The scene may name its own; otherwise the shipped effects.
  if (!cookDoneEffect)
    cookDoneEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound cook done");
  if (!orderDoneEffect) {
    orderDoneEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound order taken");
  }
  RegisterEvent(EventNameType::UPGRADE_MAP_UNLOCK, &ZoneMake::CallBack_UpgradeUnlock);
}

void ZoneMake::CallBack_UpgradeUnlock(int index) {
  // Upgrades of another kind fail the cast and are ignored here.
  if (auto* waiters = dynamic_cast<const UpgradeWaiter*>(UpgradeAt(index))) {
    UnlockStaffOfZone(*this, waiters->numberCustomer);
  }
}

void ZoneMake::Raiesd_CookDoneEffect() {
  if (cookDoneEffect) cookDoneEffect->RaiseEvent();
}

void ZoneMake::Raiesd_OrderDoneEffect() {
  if (orderDoneEffect) orderDoneEffect->RaiseEvent();
}

void ZoneMake::UnlockCustomWaiter(CustomStaffNormal* customStaff) {
  customStaff->ChangeUnlock(true);
  customStaff->UpdateStatusBody();
}

// The task takes over this reference to the order and needs only the machine besides, so the zone
// argument has no part here.
void ZoneMake::AddMakeTask(ProductMachine* machine, std::shared_ptr<ProductOrderInfor> order,
                           IMakeTaskZone*) {
  AddTask(std::make_shared<MakeDirProductTask>(machine, std::move(order)));
}
