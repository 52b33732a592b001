/*
 * Opens a bought table either at once or through a box the player taps. Unlock stores the state
 * and the index, then goes straight to CheckUnlock if the level data lists the group as unboxed;
 * otherwise it shows the box, whose button leads to PlayAnimationOpen and, after a delay, to the
 * same CheckUnlock. CheckUnlock makes picture, chair and seats follow isUnlock.
 */
#include "floor/order_pos_group.h"

#include "core/audio_play_event_channel.h"
#include "data/level_data.h"
#include "floor/order_pos.h"
#include "floor/zone_order.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/vibration.h"
#include "production/box.h"
#include "production/product_manager.h"
#include "ui/button_animation_base.h"

namespace {

LevelData* CurrentLevelData() {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->levelData : nullptr;
}

}  // namespace

void OrderPosGroup::InitBase() {
  InitInfo();
  skin = GetComponent<platform::SpriteRenderer>();
}

void OrderPosGroup::StartBase() {
  SetupDefaultPos();
  CheckUnlock();
  for (OrderPos* seat : orderPos) seat->ChangeTableInfo(this);
}

void OrderPosGroup::Unlock(bool unlock, int groupIndex) {
  isUnlock = unlock;
  index = groupIndex;
  LevelData* levelData = CurrentLevelData();
  // isUnlock is already true while the box waits, so it means bought, not opened. Without level
  // data a bought group takes the box path.
  if (!unlock || (levelData && levelData->IsOrderPosGroupUnbox(index))) return CheckUnlock();
  PlayAnimationIdle();
  if (boxApperEffect) boxApperEffect->RaiseEvent();
}

void OrderPosGroup::PlayAnimationIdle() {
  if (boxAnimation) {
    boxAnimation->gameObject()->SetActive(true);
    boxAnimation->PlayIdle();
  }
  if (boxOpenBtn) {
    // Clearing first keeps a single listener when the box is shown again, so one tap opens the
    // table once.
    boxOpenBtn->OnButtonClick().RemoveAllListeners();
    boxOpenBtn->OnButtonClick().AddListener([this] { PlayAnimationOpen(); });
  }
}

void OrderPosGroup::PlayAnimationOpen() {
  // The record is written at the tap, not after the delay, so a replay of the upgrade from then on
  // finds the group unboxed.
  if (LevelData* levelData = CurrentLevelData()) levelData->UnboxGroup(index);
  if (boxOpenBtn) boxOpenBtn->OnButtonClick().RemoveAllListeners();
  if (unboxEffect) unboxEffect->RaiseEvent();
  platform::Vibration::Vibrate();
  if (boxAnimation) boxAnimation->PlayOpen(nullptr);
  platform::Tween::DelayedCall(
      OPEN_DELAY, [this] { CheckUnlock(); }, true)
      .SetLink(gameObject());
}

void OrderPosGroup::CheckUnlock() {
  if (skin) skin->SetEnabled(isUnlock);
  if (chair) chair->SetActive(isUnlock);
  if (!isUnlock) return;
  // A seat joins the free list once, when it opens: the group's upgrade is replayed at every
  // start, and a seat configured open is already there.
  for (OrderPos* seat : orderPos) {
    if (seat->IsUnLock()) continue;
    seat->Unlock(true);
    if (myZone) myZone->AddAvailableOrderPos(seat);
  }
}
