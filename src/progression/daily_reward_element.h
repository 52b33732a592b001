#pragma once
// One of the calendar's days 1 to 6: its gems, and which of closed, open (a claim button with
// a bouncing marker) or collected (a stamp over a dimmed tile) it shows. The claim pays the
// day's gems at once, which saves.
//
// Scene references are all optional: a null one is skipped.

#include "core/game_event_base.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace platform
class AudioPlayEventChannel;
class ButtonAnimationBase;
class DiamondAnimation;
class LocalizeEvent;
struct DayRewardStats;

// Reports the claim of day `index` (0 to 6) on the current map.
void LogDailyClaim(int index);

class DailyRewardElement : public GameEventBase {
 public:
  int index = 0;  // 0 to 5
  const DayRewardStats* dayRewardStats = nullptr;
  platform::GameObject* blurPannel = nullptr;
  platform::GameObject* notiObj = nullptr;
  platform::GameObject* notDoneObj = nullptr;
  platform::GameObject* doneObj = nullptr;
  ButtonAnimationBase* rewardBtn = nullptr;
  platform::Text* rewardAmound = nullptr;
  LocalizeEvent* dayLocalizeEvent = nullptr;  // variable "day"
  platform::ParticleSystem* doneParticle = nullptr;
  AudioPlayEventChannel* doneAudio = nullptr;
  DiamondAnimation* gemAnimation = nullptr;  // the day's gem, popping as it is paid

  // Binds the claim button and starts the marker's bounce; once, when the calendar is built.
  void Setup(int dayIndex, const DayRewardStats* stats);
  // The row from the saved calendar.
  void Refresh();
  // The row's claim: an open day not yet collected is collected and paid.
  void Claim();
};

// What the calendar shows for a day: collected and open, open, or neither.
struct DayView {
  bool done = false;    // blurPannel and doneObj
  bool open = false;    // notiObj and rewardBtn
  bool closed = false;  // notDoneObj
};
DayView ViewOfDay(int index);

// The stamp over a just-collected day, then its particles and sound.
void PlayDayStamp(platform::GameObject* doneObj, platform::ParticleSystem* particle,
                  AudioPlayEventChannel* audio);
