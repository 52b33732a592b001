#pragma once
// The seven-day login calendar window. Each local day played opens the next day (the HUD's
// per-second check does that); an open day is collected at any later time, once. Days 1 to 6
// pay gems, day 7 gems and its boosters, and collecting day 7 ends the calendar for good.
// Every claim is paid and saved at once; the gems that fly for day 7 are only the show.
//
// Scene references are all optional: a null one is skipped.

#include <vector>

#include "ui/popup_smooth_show.h"

namespace platform {
class ParticleSystem;
class Text;
}  // namespace platform
class AudioPlayEventChannel;
class DailyRewardElement;
struct DailyRewardStats;

class DailyRewardUI : public PopupSmoothShow {
 public:
  static constexpr int kLastDay = 6;  // day 7, the custom day

  std::vector<DailyRewardElement*> dailyRewardElements;  // days 1 to 6
  // Day 7.
  platform::GameObject* blurPannel = nullptr;
  platform::GameObject* notiObj = nullptr;
  platform::GameObject* doneObj = nullptr;
  ButtonAnimationBase* rewardBtn = nullptr;
  platform::Text* rewardAmound = nullptr;
  platform::ParticleSystem* doneParticle = nullptr;
  AudioPlayEventChannel* doneAudio = nullptr;

  // Binds the rows to their days and day 7's button; the calendar's catalogue entry decides
  // the gems and boosters. Once, when the window is built.
  void Setup(const DailyRewardStats& stats);
  void Show() override;
  // Rows and day 7 from the saved calendar.
  void Refresh();
  // Day 7's claim: gems and every booster of the day, stacking with those running.
  void ClaimLastDay();

 private:
  const DailyRewardStats* stats_ = nullptr;
};
