/*
 * Binds the calendar rows and day 7 to the reward stats, paints them from saved data and pays out
 * day 7. Setup keeps a pointer to the stats, so they must outlive the window. Show and a
 * successful ClaimLastDay both lead to Refresh, which decides what day 7 shows: blur and done mark
 * once collected, arrow and button while it is open.
 */
#include "progression/daily_reward_ui.h"

#include <string>

#include "common/dotween_animation.h"
#include "data/data_manager.h"
#include "maps/game_config_stats.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "progression/daily_reward_element.h"
#include "ui/all_magnet_control.h"
#include "ui/button_animation_base.h"

namespace {

constexpr float kArrowDelay = 0.5f;

void SetShown(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void DailyRewardUI::Setup(const DailyRewardStats& stats) {
  stats_ = &stats;
  for (size_t i = 0; i < dailyRewardElements.size(); ++i) {
    // A row past the end of the stats gets null: with 4 days listed, the row at index 4 is set up
    // without a day.
    const DayRewardStats* day =
        i < stats.dayRewardStats.size() ? &stats.dayRewardStats[i] : nullptr;
    if (dailyRewardElements[i]) dailyRewardElements[i]->Setup(static_cast<int>(i), day);
  }
  if (rewardBtn) rewardBtn->onButtonClick.AddListener([this] { ClaimLastDay(); });
  if (notiObj) {
    DOTweenAnimation::AnimationArrowUp(&notiObj->transform())
        .SetDelay(kArrowDelay)
        .SetLoops(-1, platform::LoopType::Restart);
  }
}

void DailyRewardUI::Show() {
  PopupSmoothShow::Show();
  Refresh();
}

void DailyRewardUI::Refresh() {
  for (DailyRewardElement* row : dailyRewardElements) {
    if (row) row->Refresh();
  }
  const DayView view = ViewOfDay(kLastDay);
  SetShown(blurPannel, view.done);
  SetShown(doneObj, view.done);
  SetShown(notiObj, view.open);
  if (rewardBtn) SetShown(rewardBtn->gameObject(), view.open);
  // Day 7 is index 6, so the list needs at least 7 entries; with fewer the text is left as it was.
  if (rewardAmound && stats_ && stats_->dayRewardStats.size() > kLastDay) {
    rewardAmound->SetText(std::to_string(stats_->dayRewardStats[kLastDay].diamondReward));
  }
}

void DailyRewardUI::ClaimLastDay() {
  if (!stats_ || stats_->dayRewardStats.size() <= kLastDay) return;
  LocalDataCustom& local = DataManager::Instance().LocalData();
  // This has to succeed before anything is granted: a refused claim leaves here with no log,
  // booster or gems.
  if (!local.dailyRewardData.Recevie(kLastDay)) return;
  LogDailyClaim(kLastDay);
  const DayRewardStats& day = stats_->dayRewardStats[kLastDay];
  for (const Buff& buff : day.buffs) local.buffGlobalData.Buff(buff.type, buff.rate, buff.time);
  DataManager::MarkDataChange();
  local.AddDiamond(static_cast<float>(day.diamondReward));
  // Repaints from the saved state before the stamp plays on doneObj.
  Refresh();
  PlayDayStamp(doneObj, doneParticle, doneAudio);
  if (AllMagnetControl* fly = AllMagnetControl::Instance()) {
    fly->StartMagnetControl(MagnetType::DIAMOND, std::to_string(day.diamondReward),
                            rewardBtn ? &rewardBtn->gameObject()->transform() : nullptr, nullptr);
  }
}
