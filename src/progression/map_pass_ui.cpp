/*
 * Fills one map group's pass window and pays out its claims. ShowPass remembers the group, Refresh
 * redraws the rows from the saved theme order, and a claim goes through map_pass::Claim on the
 * local data before Refresh draws the result. Button binding is guarded because both the INIT
 * event and ShowPass ask for it.
 */
#include "progression/map_pass_ui.h"

#include <string>

#include "data/data_manager.h"
#include "maps/map_group_stats.h"
#include "platform/game_object.h"
#include "platform/localization.h"
#include "platform/resources.h"
#include "progression/map_pass_element.h"
#include "progression/pass_reward_ui.h"
#include "ui/all_magnet_control.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

namespace {

LocalDataCustom& Local() {
  return DataManager::Instance().LocalData();
}

ThemeOrder SavedOrder() {
  return ThemeOrderOf(Local().mapGroupThemeData);
}

}  // namespace

void MapPassUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &MapPassUI::BindButtons);
}

void MapPassUI::BindButtons() {
  // A second binding would add a second listener, and one press would then claim twice. Rows must
  // be in passElements before the first call, since later ones get no listener.
  if (bound_) return;
  bound_ = true;
  for (MapPassElement* row : passElements) {
    for (PassTrack track : {PassTrack::NORMAL, PassTrack::GOLD}) {
      if (ButtonAnimationBase* button = row->TrackOf(track).claimBtn) {
        button->OnButtonClick().AddListener([this, track] { Claim(track); });
      }
    }
  }
}

void MapPassUI::ShowPass(const MapGroupStats& group) {
  BindButtons();
  // Kept as a pointer, so the group must outlive the window's use of it.
  group_ = &group;
  Refresh();
  Show();
}

void MapPassUI::Refresh() {
  if (!group_) return;
  const ThemeOrder order = SavedOrder();
  const MapGroupTheme* theme = nullptr;
  int maps = 0;
  // Both lookups finish before any widget is touched, so a content error leaves the window as it
  // was.
  try {
    theme = &group_->GetMapGroupTheme(order);
    maps = group_->GetCountLevelConfig(order);
  } catch (const platform::ContentError&) {
    return;  // the map load has reported the catalogue's problem
  }
  if (mapNameEvent) {
    // The stored id is shown one higher: id 2 appears as 3.
    mapNameEvent->Add("groupId", group_->mapGroupId + 1);
    mapNameEvent->Add("mapName", platform::LocalizedString("UI", theme->mapName));
    mapNameEvent->Refresh();
  }
  for (size_t i = 0; i < passElements.size(); ++i) {
    MapPassElement* row = passElements[i];
    const MapStats* map = static_cast<int>(i) < maps
                              ? group_->GetLevelConfigIndex(static_cast<int>(i), order).mapStats
                              : nullptr;
    row->gameObject()->SetActive(map != nullptr);
    if (map) row->Setup(*group_, *map);
  }
}

void MapPassUI::Claim(PassTrack track) {
  if (!group_) return;
  const int gems = map_pass::Claim(*group_, SavedOrder(), track, Local());
  Refresh();
  if (onClaimed) onClaimed();
  // A claim that pays 0 still opens the reward window; just the gem flight is skipped.
  if (passRewardUI) passRewardUI->ShowType(gems, track == PassTrack::GOLD);
  // The gems are in the balance already; the icons only show where they went.
  if (AllMagnetControl* fly = AllMagnetControl::Instance(); fly && gems > 0) {
    fly->StartMagnetControl(MagnetType::DIAMOND, std::to_string(gems),
                            passRewardUI ? &passRewardUI->gameObject()->transform() : nullptr,
                            nullptr);
  }
}
