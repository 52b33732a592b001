/*
 * Shows the gain of each sale at a table and keeps its tip pile. A sale enters through
 * RequestProductComplete, which may add a tip, picks the sound and starts the coins;
 * PlayEffectCoin tells the process-wide listeners and, after a delay, ShowGoldFly moves the gain
 * text. Tips gather in `tips` until TakeTips pays them as gold and ClearTips empties the pile.
 * InitInfo has to run first, since it stores the text's starting point and connects the touch
 * button.
 */
#include "floor/table_info_base.h"
#include "floor/floor_events.h"

#include "common/random_master.h"
#include "core/audio_play_event_channel.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "maps/map_manager.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "platform/vibration.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "services/ga_log.h"
#include "ui/animation_fps.h"
#include "ui/button_animation_base.h"

namespace {

void Play(AudioPlayEventChannel* channel) {
  if (channel) channel->RaiseEvent();
}

void Show(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Without a DataManager the level counts as 0, and MapManager still supplies the rate for it.
float MerchandiseRate(UpgradeMerchandiseType type, bool noCheck) {
  const int level = DataManager::HasInstance()
                        ? DataManager::Instance().LocalData().GetUpgradeMerchandiseData(type).level
                        : 0;
  return MapManager::Instance().GetRateUpgradeMerchandiseStats(type, noCheck, level);
}

std::string CoinText(const Number& amount) {
  return "<sprite=0>" + amount.DisplayNumber();
}

}  // namespace

// Meant to run once: a second call would add another TakeTips listener and could store a position
// from the middle of a flight.
void TableInfoBase::InitInfo() {
  tips = Number();
  if (goldFly) oldPositionGoldFly = goldFly->transform()->localPosition();
  if (tipsBtn) tipsBtn->OnEnterButton().AddListener([this] { TakeTips(); });
}

void TableInfoBase::RequestProductComplete(const ProductMachineLevel* line, const Number& goldAdd) {
  const bool tipShown = RandomTip(line);
  // One sound per sale: a new pile has already played its own, so the coin sound is left out.
  if (!tipShown) Play(coinGetEffect);
  PlayEffectCoin(goldAdd);
}

bool TableInfoBase::RandomTip(const ProductMachineLevel* line) {
  const float chance = MerchandiseRate(UpgradeMerchandiseType::CHANCE_TIPS, false);
  const float factor = MerchandiseRate(UpgradeMerchandiseType::TIPS_INCREASES, true);
  // A chance of 0 never draws, so a map without the upgrade uses no random numbers here.
  const bool hit = chance > 0.f && KVR::Common::RandomMaster::RandomRate(chance);
  // Must be read before the tip is added, because afterwards the pile is no longer empty. A hit on
  // an existing pile enlarges it silently and returns false.
  const bool shown = hit && !CheckCurrentTipAvalivable();
  if (shown) Play(tipAppear);
  if (hit) {
    // With a plain revenue of 100 and a factor of 2, the tip is 100 * 1.5 * 2 = 300. The seller's
    // factor plays no part.
    Number tip = line->GetGoldReward().Multiply(TIP_REWARD_RATE, true).Multiply(factor, true);
    tips.AddNumberSelf(tip, true);
  }
  CheckTipsAvaliable();
  return shown;
}

// Runs after every sale, so TIP_ACTIVATE is raised again each time while a pile waits, not only
// when it appears. With an empty pile only the text is hidden here; ClearTips and TakeTips switch
// off the rest.
void TableInfoBase::CheckTipsAvaliable() {
  const bool waiting = CheckCurrentTipAvalivable();
  if (waiting) {
    Show(tipParticle, true);
    if (coinFps) coinFps->PlayAnimation();
    if (tipsBtn) tipsBtn->gameObject()->SetActive(true);
    Show(shadow, true);
    RaiseFloorEvent(EventNameType::TIP_ACTIVATE);
  }
  if (coinText) {
    coinText->gameObject()->SetActive(waiting);
    if (waiting) coinText->SetText(CoinText(tips));
  }
}

void TableInfoBase::ForceTips() {
  tips.AddNumberSelf(FORCE_TIPS, true);
  CheckTipsAvaliable();
}

void TableInfoBase::TakeTips() {
  if (!CheckCurrentTipAvalivable()) return;
  ProductManager* registry = ProductManager::Instance();
  LevelData* levelData = registry ? registry->levelData : nullptr;
  // Without level data the pile stays on the table, so no tips are lost.
  if (!levelData) return;
  Number amount = tips;
  const Number& added = levelData->AddGold(amount);
  PlayEffectCoin(added);
  Play(coinGetEffect);
  Show(shadow, false);
  ClearTips();
  if (tipsBtn) tipsBtn->CallButtonEvent();
  GALog::LogClaimTip(*levelData);
}

void TableInfoBase::ClearTips() {
  Show(tipParticle, false);
  tips = Number();
  if (coinFps) coinFps->StopAnimation();
  if (tipsBtn) tipsBtn->gameObject()->SetActive(false);
  if (coinText) coinText->gameObject()->SetActive(false);
  platform::Vibration::Vibrate();
}

void TableInfoBase::PlayEffectCoin(const Number& goldAdd) {
  Show(coinParticle, true);
  OnCoinsShown(*this, goldAdd);
  // Sales closer together than the delay share one text: with sales at 0 s and 0.2 s the first
  // text is dropped and the second flies at 0.52 s. The listeners have received both amounts by
  // then.
  if (goldFlyDelay_.valid()) goldFlyDelay_.Kill(false);
  // The text is built now and captured by value, since goldAdd is a reference that may be gone
  // when the delay ends.
  goldFlyDelay_ = platform::Tween::DelayedCall(
                      GOLD_FLY_DELAY, [this, text = CoinText(goldAdd)] { ShowGoldFly(text); }, true)
                      .SetLink(gameObject());
}

void TableInfoBase::ShowGoldFly(const std::string& gold) {
  if (!goldFly) return;
  platform::Transform* fly = goldFly->transform();
  fly->SetLocalPosition(oldPositionGoldFly);
  // A flight still running is stopped without completing, as its completion step would hide the
  // text that is about to be shown.
  if (goldFlyTween_.valid()) goldFlyTween_.Kill(false);
  goldFly->gameObject()->SetActive(true);
  goldFly->SetText(gold);
  // Both are local positions, so movePoint has to share the text's parent space. Without a
  // movePoint the text stays at its start for the flight time and is then hidden.
  const platform::Vector3 target =
      movePoint ? movePoint->transform().localPosition() : oldPositionGoldFly;
  goldFlyTween_ = platform::Tween::LocalMove(fly, target, GOLD_FLY_SECONDS).OnComplete([this] {
    goldFly->gameObject()->SetActive(false);
    if (coinParticle) coinParticle->SetActive(false);
  });
}
