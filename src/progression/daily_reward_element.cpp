/*
 * Shows one calendar day and pays its gems when claimed. Setup binds the button to Claim; Refresh
 * redraws the tile from the saved calendar, which is the only source of the day's state. The free
 * functions take a day index or plain scene objects instead of an element.
 */
#include "progression/daily_reward_element.h"

#include <string>

#include "common/dotween_animation.h"
#include "core/audio_play_event_channel.h"
#include "data/data_manager.h"
#include "maps/game_config_stats.h"
#include "maps/map_stats.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "progression/current_map.h"
#include "services/ga_log.h"
#include "ui/button_animation_base.h"
#include "ui/diamond_animation.h"
#include "ui/localize_event.h"

namespace {

constexpr float kArrowDelay = 0.5f;

void Show(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

DayView ViewOfDay(int index) {
  const DailyRewardData& data = DataManager::Instance().LocalData().dailyRewardData;
  // At most one flag comes out true: attended and received is done, attended only is open, neither
  // is closed.
  const bool received = data.IsRecevie(index), open = data.IsAttendance(index);
  return {received && open, open && !received, !open && !received};
}

void PlayDayStamp(platform::GameObject* doneObj, platform::ParticleSystem* particle,
                  AudioPlayEventChannel* audio) {
  // Without a stamp object the particles and sound are skipped too, since they hang on its
  // animation.
  if (!doneObj) return;
  DOTweenAnimation::AnimationTagHot(doneObj->GetComponent<platform::Image>())
      .AppendCallback([particle, audio] {
        if (particle) particle->Play();
        if (audio) audio->RaiseEvent();
      });
}

void LogDailyClaim(int index) {
  MapStats* map = current_map::Stats();
  if (map && map->levelData) GALog::LogDailyReward(*map->levelData, index);
}

void DailyRewardElement::Setup(int dayIndex, const DayRewardStats* stats) {
  index = dayIndex;
  dayRewardStats = stats;
  if (rewardBtn) rewardBtn->onButtonClick.AddListener([this] { Claim(); });
  if (notiObj) {
    DOTweenAnimation::AnimationArrowUp(&notiObj->transform())
        .SetDelay(kArrowDelay)
        .SetLoops(-1, platform::LoopType::Restart);
  }
}

void DailyRewardElement::Refresh() {
  if (rewardAmound)
    rewardAmound->SetText(std::to_string(dayRewardStats ? dayRewardStats->diamondReward : 0));
  const DayView view = ViewOfDay(index);
  Show(blurPannel, view.done);
  Show(doneObj, view.done);
  Show(notiObj, view.open);
  if (rewardBtn) Show(rewardBtn->gameObject(), view.open);
  Show(notDoneObj, view.closed);
  if (dayLocalizeEvent) {
    // Indexes start at 0, captions at 1: index 0 reads "1".
    dayLocalizeEvent->Add("day", std::to_string(index + 1));
    dayLocalizeEvent->Refresh();
  }
}

void DailyRewardElement::Claim() {
  LocalDataCustom& local = DataManager::Instance().LocalData();
  // Recevie both checks and records the claim; when it refuses, nothing is logged or paid, so a
  // second press earns nothing.
  if (!local.dailyRewardData.Recevie(index)) return;
  LogDailyClaim(index);
  DataManager::MarkDataChange();
  local.AddDiamond(static_cast<float>(dayRewardStats ? dayRewardStats->diamondReward : 0));
  // Refresh must come before the stamp animation, because it is what makes doneObj visible.
  Refresh();
  if (gemAnimation) gemAnimation->PlayAnimation();
  PlayDayStamp(doneObj, doneParticle, doneAudio);
}
