/*
 * Points the tutorial guide at the price tag of the first free locked line while no line of the
 * map is open. Offer starts the hint, Update takes it down and puts it back as popups open and
 * close, and a tap on a lock ends it. offered_ stops a second start, showing_ means the hint is
 * running, and aside_ means it is hidden for now.
 */
#include "progression/free_lock_hint.h"

#include "core/channel_assets.h"
#include "data/product_machine_data.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/product_templates.h"
#include "progression/tutorial_guide.h"
#include "ui/button_animation_base.h"
#include "ui/popup_stack.h"

namespace {

VoidEventChannel& LockTapped() {
  return ChannelAssets::Get<VoidEventChannel>(kOpenProductLineBuyChannel);
}

}  // namespace

ButtonAnimationBase* FreeLockHint::FreeLock() {
  ProductManager* registry = ProductManager::Instance();
  if (!registry) return nullptr;
  ButtonAnimationBase* free = nullptr;
  for (ProductMachineLevel* line : registry->machineLevels) {
    const ProductMachineData* data = line ? line->productMachineData : nullptr;
    if (!data) continue;
    if (data->level >= 0) return nullptr;  // the map is under way
    // The loop runs on after the first free line is found, because an open line further down still
    // has to cancel the hint: levels -1, -1 and 0 give null.
    if (!free && line->productStats && line->productStats->goldNewOpen.Compare(0) <= 0) {
      free = line->openNewContentButton;
    }
  }
  return free;
}

void FreeLockHint::OnRegisterEvent() {
  RegisterEvent(EventNameType::GAME_START_SHOW_POPUP_DONE, &FreeLockHint::Offer);
  RegisterEvent(EventNameType::TUTORIAL_ACTIVATE, &FreeLockHint::OnStagePoints);
  LockTapped().Register(Listener<>(this, &FreeLockHint::OnLockTapped));
}

void FreeLockHint::OnRemoveAllEvent() {
  GameEventBase::OnRemoveAllEvent();
  LockTapped().Remove(Listener<>(this, &FreeLockHint::OnLockTapped));
}

void FreeLockHint::Offer() {
  if (offered_) return;
  TutorialGuide* guide = TutorialGuide::Instance();
  ButtonAnimationBase* lock = FreeLock();
  if (!guide || guide->IsShown() || !lock) return;
  offered_ = showing_ = true;
  guide->Show({lock->gameObject()}, kMessage);
}

void FreeLockHint::OnLockTapped() {
  offered_ = true;  // tapped without the hint: it has nothing left to say
  // When the hint is not up, the guide may be pointing for a tutorial stage and has to be left
  // alone.
  if (!showing_) return;
  showing_ = aside_ = false;
  if (TutorialGuide* guide = TutorialGuide::Instance()) guide->Hide();
}

void FreeLockHint::Update() {
  if (!showing_) return;
  TutorialGuide* guide = TutorialGuide::Instance();
  if (!guide) return;
  const bool covered = PopupStack::AnyOpen();
  if (covered && !aside_) {
    aside_ = true;
    guide->Hide();
  } else if (!covered && aside_) {
    aside_ = false;
    // Looked up afresh, since a line may have been opened while the popup covered the map.
    ButtonAnimationBase* lock = FreeLock();
    if (lock && !guide->IsShown()) {
      guide->Show({lock->gameObject()}, kMessage);
    } else {
      showing_ = false;  // the lock went (bought from elsewhere) or another guide took over
    }
  }
}
