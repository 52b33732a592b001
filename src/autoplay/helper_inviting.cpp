// The built-in player's helper: through the HUD's helper button and the helper windows'
// buttons, as a finger would, it does what helper_choice.h decides.

#include <string>

#include "autoplay/autoplayer.h"
#include "autoplay/helper_choice.h"
#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "maps/map_manager.h"
#include "platform/engine.h"
#include "progression/invite_helper_ask_ui.h"
#include "progression/invite_helper_element.h"
#include "progression/invite_helper_ui.h"
#include "services/ads_manager.h"
#include "ui/button_animation_base.h"

namespace {

// Without an ads manager no video counts as ready.
bool VideoReady() {
  const KVR::MaxMediation::AdsManager* ads = KVR::MaxMediation::AdsManager::Existing();
  return ads && ads->HasReward();
}

// A window that is still landing takes no taps yet: its close button turns on then.
bool Landed(const PopupSmoothShow* window) {
  // A window that has no close button never counts as landed, so InviteHelper leaves it alone.
  return window->close && window->close->interactable;
}

}  // namespace

// Takes at most one step per call and reads the windows and the record afresh each time, so
// opening, inviting and closing are spread over several calls. The result is false when there is
// nothing to do or a window is still landing, and otherwise whatever Tap reports.
bool Autoplayer::InviteHelper() {
  platform::Scene& scene = platform::Engine::Instance().activeScene();
  MainUI* hud = scene.FindObjectOfType<MainUI>();
  auto* list = scene.FindObjectOfType<InviteHelperUI>(true);
  auto* ask = scene.FindObjectOfType<InviteHelperAskUI>(true);
  // Both windows must exist even when only one is needed, because the switch below uses them
  // without further checks.
  if (!hud || !list || !ask || !hud->inviteHelperFeature || !hud->inviteHelperBtn ||
      !hud->inviteHelperBtn->activeInHierarchy()) {
    return false;
  }
  // If both windows report being shown, the list wins. The casts give the branches one common
  // pointer type.
  PopupSmoothShow* open = list->IsShow()  ? static_cast<PopupSmoothShow*>(list)
                          : ask->IsShow() ? static_cast<PopupSmoothShow*>(ask)
                                          : nullptr;
  // Checked before deciding, so no step is chosen against a window that cannot take taps yet.
  if (open && !Landed(open)) return false;
  const HelperWindow shown = open == list  ? HelperWindow::InviteList
                             : open == ask ? HelperWindow::Ask
                                           : HelperWindow::None;
  const HelperMove move =
      HelperWorthInviting(DataManager::Instance().LocalData().customPartTimeData,
                          MapManager::Instance().customBuffStats, VideoReady(), shown);
  using Step = HelperMove::Step;
  switch (move.step) {
    case Step::None:
      return false;
    case Step::OpenWindow:
      return Tap(hud->openInviteHelperBtn, "open helpers", "");
    case Step::CloseWindow:
      return open && Tap(open->close, "close helpers", "");
    // KeepOn and LetGo are decided only while the ask window is the one shown, so its buttons are
    // on a landed window here.
    case Step::KeepOn:
      return Tap(ask->askBtn, "keep helper", "watch ad");
    case Step::LetGo:
      return Tap(ask->giveUpBtn, "let helper go", "");
    case Step::Invite:
      // The move names a specialty, not a row, so the first row carrying that type is tapped. The
      // offers come from the map manager and the rows from the window, so a match is not taken for
      // granted.
      for (InviteHelperElement* row : list->inviteHelperElements) {
        if (row && row->customBuffStats.customBuffType == move.type) {
          return Tap(row->inviteButton, "invite helper", row->customBuffStats.title);
        }
      }
      // No row offers the chosen type, so the window is closed instead of being left open.
      return open && Tap(open->close, "close helpers", "");
  }
  return false;
}
