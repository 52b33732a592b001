/*
 * Fills one map's row of the pass from the save and the map's stats. Setup only reads, so it can
 * run again after a claim to show the new state. Widgets that are null are skipped.
 */
#include "progression/map_pass_element.h"

#include <sstream>

#include "data/data_manager.h"
#include "maps/map_group_stats.h"
#include "platform/image.h"
#include "platform/localization.h"
#include "platform/text.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/noti.h"

namespace {

// General float text: 25 for 25, 2.5 for 2.5.
std::string FloatText(float value) {
  // A default stream drops trailing zeros and keeps at most six significant digits.
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

void MapPassElement::Setup(const MapGroupStats& group, const MapStats& map) {
  LocalDataCustom& local = DataManager::Instance().LocalData();
  const bool reached = map_pass::IsReached(group, map, local);
  if (contentLock) contentLock->SetActive(!reached);
  if (levelIcon) levelIcon->SetSprite(map.minimapStats.unlockIcon);
  if (levelNameLocalizeEvent) {
    levelNameLocalizeEvent->Add("level_name",
                                platform::LocalizedString("UI", map.minimapStats.mapName));
    levelNameLocalizeEvent->Refresh();
  }
  for (PassTrack kind : {PassTrack::NORMAL, PassTrack::GOLD}) {
    Track& track = TrackOf(kind);
    // False for a map not reached, so its button stays interactable while contentLock is on.
    const bool received = map_pass::IsReceived(group, map, kind, local);
    if (track.claimBtn) track.claimBtn->SetInteractable(!received);
    // The marker shows only for a reward that can be claimed now: reached and unpaid. Once paid,
    // the marker goes, the button is disabled and the claimed mark appears.
    if (track.passNoti) track.passNoti->SetStatsNoti(reached && !received);
    if (track.claimPassParent) track.claimPassParent->SetActive(reached && received);
    if (track.passRewardTxt) track.passRewardTxt->SetText(FloatText(map_pass::Reward(map, kind)));
  }
  if (goldLockPassParent) goldLockPassParent->SetActive(false);
}
