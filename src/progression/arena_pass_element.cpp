/*
 * Fills one row from the save and answers its tap. Setup ties the row to a group and runs Refresh,
 * which caches the group's pass state in info_; Open decides from that cache, so a change in the
 * save counts only after the next Refresh. Every widget pointer may be null. Only the group's
 * address is kept, so the group must outlive the row.
 */
#include "progression/arena_pass_element.h"

#include <string>

#include "core/boast_cast_message.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "maps/map_group_stats.h"
#include "maps/map_manager.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "progression/current_map.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/noti.h"

namespace {

LocalDataCustom& Local() {
  return DataManager::Instance().LocalData();
}

// The theme name of a group as the save orders themes; empty when it has none.
std::string ThemeName(const MapGroupStats& group) {
  // The lookup throws ContentError when the group has no matching theme; callers then get an empty
  // name.
  try {
    return group.GetMapGroupTheme(ThemeOrderOf(Local().mapGroupThemeData)).mapName;
  } catch (const platform::ContentError&) {
    return {};
  }
}

}  // namespace

void ArenaPassElement::Setup(const MapGroupStats& group) {
  group_ = &group;
  // bound_ keeps a repeated Setup from adding a second listener. It is set even when btn is null,
  // so btn has to be assigned before the first Setup.
  if (btn && !bound_) btn->OnButtonClick().AddListener([this] { Open(); });
  bound_ = true;
  Refresh();
}

void ArenaPassElement::Refresh() {
  if (!group_) return;
  LocalDataCustom& local = Local();
  const ThemeOrder order = ThemeOrderOf(local.mapGroupThemeData);
  info_ = map_pass::GroupInfo(*group_, order, local);
  try {
    if (bannerImage) bannerImage->SetSprite(group_->GetMapGroupTheme(order).mapBanner);
  } catch (const platform::ContentError&) {
  }
  if (stageBar) stageBar->ForceFill(info_.CompleteChance);
  const bool any = info_.CompleteCount > 0;
  if (lockPanel) lockPanel->SetActive(!any);
  if (bottomContent) bottomContent->SetActive(any);
  if (mapNameLocalize) {
    // Group ids count from 0 and the text from 1: group 0 is shown as 1.
    mapNameLocalize->Add("groupId", group_->mapGroupId + 1);
    mapNameLocalize->Add("mapName", platform::LocalizedString("UI", ThemeName(*group_)));
    mapNameLocalize->Refresh();
  }
  if (stageLocalize) {
    stageLocalize->Add("stage", info_.CompleteCount);
    stageLocalize->Refresh();
  }
  for (PassTrack kind : {PassTrack::NORMAL, PassTrack::GOLD}) {
    Track& track = kind == PassTrack::GOLD ? goldPass : normalPass;
    const int left = info_.NotReceived(kind);
    if (track.passParent) track.passParent->SetActive(left > 0);
    if (track.passNoti) track.passNoti->SetStatsNoti(left > 0);
    if (track.passRewardTxt) track.passRewardTxt->SetText(std::to_string(left));
  }
}

void ArenaPassElement::Open() {
  if (!group_) return;
  if (info_.CompleteCount > 0) {
    if (openPass) openPass(*group_);
    return;
  }
  // Says where the player stands now: the group of the map being played.
  MapManager& catalogue = MapManager::Instance();
  const int index = current_map::Index();
  // An index without a group gives an empty name, and the message is still raised.
  const std::string name =
      catalogue.HasMapGroupStats(index) ? ThemeName(catalogue.GetMapGroupStats(index)) : "";
  if (auto* channel = GameManager::Instance().GetEvent<BoastCastMessageEventChannel>(
          EventNameType::BOAST_CAST)) {
    channel->RaiseEvent(CompleteStageBoastCastMessage(BoastCastType::COMPLETE_STAGE,
                                                      platform::LocalizedString("UI", name)));
  }
}
