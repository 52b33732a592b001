// The built-in player's map pass: whenever a reached map still holds a pass reward it opens
// the pass from the HUD, opens the first group with gems waiting, claims each track that has
// some, and closes the windows again. A window it cannot reach leaves the pass resting.

#include <string>

#include "autoplay/autoplayer.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "progression/arena_pass_element.h"
#include "progression/arena_pass_ui.h"
#include "progression/map_pass_element.h"
#include "progression/map_pass_ui.h"
#include "progression/pass_reward_ui.h"
#include "ui/button_animation_base.h"
#include "ui/noti.h"

namespace {

constexpr double kPassRetrySeconds = 60.0;

// A window is ready for taps once its close button turns on (it has landed).
bool Landed(const PopupSmoothShow* window) {
  return window->IsShow() && window->close && window->close->interactable;
}

const char* TrackName(PassTrack track) {
  return track == PassTrack::GOLD ? "gold" : "free";
}

}  // namespace

bool Autoplayer::ClaimPass() {
  platform::Scene& scene = platform::Engine::Instance().activeScene();
  auto* arena = scene.FindObjectOfType<ArenaPassUI>(true);
  if (!arena || !arena->mapPassUI) return false;
  MapPassUI* pass = arena->mapPassUI;
  const double now = platform::Time::time();

  if (pass->passRewardUI && pass->passRewardUI->IsShow()) {
    return Landed(pass->passRewardUI) && Tap(pass->passRewardUI->close, "close pass reward", "");
  }
  if (pass->IsShow()) {
    if (!Landed(pass)) return false;
    for (PassTrack track : {PassTrack::NORMAL, PassTrack::GOLD}) {
      for (MapPassElement* row : pass->passElements) {
        const MapPassElement::Track& slot = row->TrackOf(track);
        // A row's marker bounces while its map is reached and the track unpaid.
        if (!row->gameObject()->activeInHierarchy() || !slot.passNoti || !slot.passNoti->IsPlay()) {
          continue;
        }
        if (Tap(slot.claimBtn, "claim pass", TrackName(track))) return true;
      }
    }
    return Tap(pass->close, "close map pass", "");
  }

  const int waiting = map_pass::NotReceivedEverywhere(DataManager::Instance().LocalData());
  if (arena->IsShow()) {
    if (!Landed(arena)) return false;
    for (ArenaPassElement* row : arena->arenaPassElements) {
      const MapGroupBattlePassInfor& info = row->Info();
      if (info.CompleteCount == 0 ||
          info.DiamondNormalPassCompleteNotReceived + info.DiamondGoldPassCompleteNotReceived ==
              0) {
        continue;
      }
      if (Tap(row->btn, "open pass group", std::to_string(row->Info().CompleteCount))) return true;
    }
    if (!Tap(arena->close, "close pass", "")) return false;
    if (waiting > 0) passOutOfReachAt_ = now;
    return true;
  }
  if (waiting == 0) return false;
  if (passOutOfReachAt_ && now - *passOutOfReachAt_ < kPassRetrySeconds) return false;
  ButtonAnimationBase* open = nullptr;
  for (ButtonAnimationBase* button : scene.FindObjectsOfType<ButtonAnimationBase>()) {
    if (button->EventChannelOnClick() && button->EventChannelOnClick() == arena->openEventChannel) {
      open = button;
      break;
    }
  }
  if (Tap(open, "open pass", std::to_string(waiting) + " gems")) {
    passOutOfReachAt_.reset();
    return true;
  }
  return false;
}
