/*
 * Moves the player from a finished map to the next one and keeps the window that leads there up to
 * date. INIT picks the look and wires the popup and the navigation buttons; START_GAME fills the
 * texts that stay put and wires the expansion button. After that, each show of the popup
 * recomputes the target and the waiting gems. A press on the expansion button goes through Expand
 * to CompleteMap, which changes the save and asks for the reload. The completing_ flag and the
 * countdown tween together keep that path from running twice.
 */
#include "progression/business_growth_ui.h"

#include <cmath>
#include <memory>

#include "core/audio_play_event_channel.h"
#include "core/interstitial_ads.h"
#include "data/data_manager.h"
#include "maps/camera_auto_scale.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/mini_map.h"
#include "maps/product_stats.h"
#include "maps/theme_order.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/rect_transform.h"
#include "platform/scroll_rect.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/current_map.h"
#include "services/level_analytics.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/popup_smooth_show.h"

namespace {

void Show(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void Show(platform::Component* c, bool shown) {
  if (c) Show(c->gameObject(), shown);
}

void SetSprite(platform::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

LocalDataCustom& Local() {
  return DataManager::Instance().LocalData();
}

ThemeOrder SavedOrder() {
  return ThemeOrderOf(Local().mapGroupThemeData);
}

// The current map's group, or null when the catalogue has none for it (the load has then
// stopped with the error already).
MapGroupStats* CurrentGroup() {
  // HasMapGroupStats is asked first, so GetMapGroupStats is reached only for an index the
  // catalogue knows. Callers must handle the null.
  const int index = current_map::Index();
  MapManager& catalogue = MapManager::Instance();
  return catalogue.HasMapGroupStats(index) ? &catalogue.GetMapGroupStats(index) : nullptr;
}

// The theme a group is played in, or null when the saved order has none for it.
const MapGroupTheme* ThemeOf(const MapGroupStats* group, const ThemeOrder& order) {
  if (!group) return nullptr;
  // GetMapGroupTheme reports a missing theme by throwing; here that becomes a warning and a null,
  // so the window still opens without the icon. The methods below also use a non-null result as
  // their check that the order covers the group before they hand both to IsLastMap, HasMap or
  // GetLevelConfigStats.
  try {
    return &group->GetMapGroupTheme(order);
  } catch (const platform::ContentError& e) {
    platform::Log::Warning(e.what());
    return nullptr;
  }
}

void OnClick(ButtonAnimationBase* button, std::function<void()> action) {
  if (button) button->onButtonClick.AddListener(std::move(action));
}

}  // namespace

void BusinessGrowthUI::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &BusinessGrowthUI::InitBusinessGrowth);
  RegisterEvent(EventNameType::START_GAME, &BusinessGrowthUI::StartBusinessGrowth);
}

void BusinessGrowthUI::OnRemoveAllEvent() {
  GameEventBase::OnRemoveAllEvent();
  // The countdown's callback holds this component.
  tweenShowInter.Kill();
}

void BusinessGrowthUI::InitBusinessGrowth() {
  const int index = current_map::Index();
  mode = BussinessGrowthModeOf(index);
  // The mode's number is the position in bussinessGrowthConfigs: map index 5 gives MINI and entry
  // 0, map index 6 gives SMART and entry 1. A list too short for the mode leaves the window as it
  // was built.
  const auto config = static_cast<size_t>(mode);
  if (config < bussinessGrowthConfigs.size()) {
    bussinessGrowthConfigs[config].InitContent(businessGrowthPopup ? businessGrowthPopup->Content()
                                                                   : nullptr);
  }

  const ThemeOrder order = SavedOrder();
  MapGroupStats* group = CurrentGroup();
  if (const MapGroupTheme* theme = ThemeOf(group, order)) SetSprite(oldMap, theme->mapIcon);
  MapGroupStats* nextGroup =
      group ? MapManager::Instance().GetMapGroupStatsByIndex(group->mapGroupId + 1) : nullptr;
  if (const MapGroupTheme* theme = ThemeOf(nextGroup, order)) SetSprite(newMap, theme->mapIcon);
  // Without a group or a theme this is false, so the window falls back to mapContent. The two Show
  // calls below take opposite values, so the two tops are not both visible.
  const bool lastOfGroup =
      group && ThemeOf(group, order) && group->IsLastMap(current_map::Stats(), order);
  Show(nextMapContent, lastOfGroup);
  Show(mapContent, !lastOfGroup);

  if (businessGrowthPopup) {
    businessGrowthPopup->OnHide.Add(Listener<>(this, &BusinessGrowthUI::HideNoti));
    businessGrowthPopup->OnShow.Add(Listener<>(this, &BusinessGrowthUI::UpdatePassDiamond));
  }
  OnClick(goToWorldMap, [this] { OpenMiniMap(); });
  OnClick(closeMiniMap, [this] { CloseMiniMap(); });
  OnClick(showBattlePass, [this] { ShowBattlePass(); });
}

void BusinessGrowthUI::StartBusinessGrowth() {
  if (businessGrowthPopup) {
    businessGrowthPopup->OnShow.Add(Listener<>(this, &BusinessGrowthUI::UpdateTarget));
  }
  OnClick(businessGrowthBtn, [this] { Expand(); });

  const int index = current_map::Index();
  Show(goToWorldMap, index > 0);
  // A button to a map pass the game does not have would only close the window.
  Show(showBattlePass, static_cast<bool>(openMapPass));

  ProductManager* registry = ProductManager::Instance();
  // The first machine stands for every product line: its MaxLevel becomes the target level in the
  // caption. An empty list is ruled out before front() is called.
  if (expansionSubtileEvent && registry && !registry->machineLevels.empty() &&
      registry->machineLevels.front()->productStats) {
    expansionSubtileEvent->Add("level", registry->machineLevels.front()->productStats->MaxLevel());
    expansionSubtileEvent->Refresh();
  }

  const MapStats* current = current_map::Stats();
  // The rest needs the bound map's stats. The buttons and the target level above do not, so they
  // are set up first and work even when this returns.
  if (!current) return;
  SetSprite(currentIconMap, current->minimapStats.unlockIcon);
  if (currentMapLocalizeEvent) {
    currentMapLocalizeEvent->Add("level_name",
                                 platform::LocalizedString("UI", current->minimapStats.mapName));
    currentMapLocalizeEvent->Refresh();
  }
  // The next map of this group; on the group's last map the icon stays the current one and
  // the top shows the next group's theme instead.
  const ThemeOrder order = SavedOrder();
  MapGroupStats* group = CurrentGroup();
  // Looks inside the current group only, unlike HasNextMap. On a group's last map this is false
  // while the expansion can still lead on to the next group.
  const bool nextInGroup = group && ThemeOf(group, order) && group->HasMap(index + 1, order);
  const MapStats* next =
      nextInGroup ? group->GetLevelConfigStats(index + 1, order).mapStats : current;
  SetSprite(nextIconMap, next->minimapStats.unlockIcon);
  Show(nextMapLocalizeEvent, nextInGroup);
  if (nextMapLocalizeEvent && nextInGroup) {
    nextMapLocalizeEvent->Add("level_name",
                              platform::LocalizedString("UI", next->minimapStats.mapName));
    nextMapLocalizeEvent->Refresh();
  }
}

bool BusinessGrowthUI::HasNextMap() {
  return MapManager::Instance().HasMap(current_map::Index() + 1, SavedOrder());
}

void BusinessGrowthUI::UpdateTarget() {
  ProductManager* registry = ProductManager::Instance();
  const ProductManager::LevelSums sums =
      registry ? registry->SumLevels() : ProductManager::LevelSums{};
  // With 48 of 50 levels the button stays off and the caption is expansionString. At 50 of 50 the
  // button opens if a next map exists; if none does, it stays off and the caption turns to
  // comingSoonString.
  const bool full = sums.maxLevels <= sums.levels;
  const bool hasNext = HasNextMap();
  // completing_ keeps the button off if the window is shown again after CompleteMap has run but
  // before the reload replaces the scene.
  const bool canExpand = hasNext && full && !completing_;
  if (businessGrowthBtn) businessGrowthBtn->SetInteractable(canExpand);
  if (targetProgressEvent) {
    targetProgressEvent->Add("levels", static_cast<int>(sums.levels));
    targetProgressEvent->Add("max", static_cast<int>(sums.maxLevels));
    targetProgressEvent->Refresh();
  }
  if (expansionLocalizeEvent) {
    expansionLocalizeEvent->Add("text", full && !hasNext ? comingSoonString : expansionString);
    expansionLocalizeEvent->Refresh();
  }
  if (!canExpand) return;
  if (noti) noti->PlayNoti();
  if (growthConfetti) growthConfetti->Play();
  if (confettiEffect) confettiEffect->RaiseEvent();
}

int BusinessGrowthUI::PassDiamondNotReceived() {
  MapGroupStats* group = CurrentGroup();
  const ThemeOrder order = SavedOrder();
  // ThemeOf returns null for a null group too, so this one check also allows group to be
  // dereferenced below.
  if (!ThemeOf(group, order)) return 0;
  LocalDataCustom& local = Local();
  int total = 0;
  const int maps = group->GetCountLevelConfig(order);
  for (int i = 0; i < maps; ++i) {
    const MapStats* map = group->GetLevelConfigIndex(i, order).mapStats;
    if (!map) continue;
    const BattlePassStats& pass = map->battlePassStats;
    LevelData* record = nullptr;
    // record may be read only when reached is true, which the order of each || below ensures. A
    // map without a saved level counts both rewards. Each reward is cut to a whole number before
    // it is added: 10.9 and 20.5 give 10 + 20 = 30, not 31.
    const bool reached = local.TryGetLevelData(group->GetMapId(*map), record);
    if (!reached || !record->battlePassData.isNormalReceived) {
      total += static_cast<int>(pass.normalPassDiamondReward);
    }
    if (!reached || !record->battlePassData.isGoldReceived) {
      total += static_cast<int>(pass.goldPassDiamondReward);
    }
  }
  return total;
}

void BusinessGrowthUI::UpdatePassDiamond() {
  const int total = PassDiamondNotReceived();
  if (!battleDiamondLocalizeEvent) return;
  battleDiamondLocalizeEvent->Add("diamond_reward", total);
  battleDiamondLocalizeEvent->Refresh();
  Show(battleDiamondLocalizeEvent, total > 0);
}

float BusinessGrowthUI::MiniMapScrollPosition() const {
  if (!contentMinimaps) return 0;
  auto* content = contentMinimaps->GetComponent<platform::RectTransform>();
  const float height = content ? content->rect().height : 0.f;
  // The height divides each row's share below, so a content without a height answers 0 instead.
  if (height <= 0) return 0;
  platform::Transform& rows = contentMinimaps->transform();
  const MapGroupStats* current = CurrentGroup();
  float position = 0;
  int passed = 0;
  // Walks up from the last row, adding the share of each row passed. With four rows of 250 in a
  // content of 1000 and the current group in the third, the last row adds 0.25 and the current one
  // half its share, 0.125, giving 0.375. If the current group is the last row, nothing was passed
  // and the result stays 0. If no row matches, the shares of all rows are summed.
  for (int i = rows.childCount() - 1; i >= 0; --i) {
    platform::GameObject* row = rows.GetChild(i)->gameObject();
    auto* rect = row->GetComponent<platform::RectTransform>();
    const float share = rect ? rect->rect().height / height : 0.f;
    auto* miniMap = row->GetComponent<MiniMap>();
    if (miniMap && current && miniMap->mapGroupStats == current) {
      if (passed > 0) position += share / 2;
      break;
    }
    position += share;
    ++passed;
  }
  return position;
}

void BusinessGrowthUI::OpenMiniMap() {
  const float position = MiniMapScrollPosition();
  MapGroupStats* group = CurrentGroup();
  if (const MapGroupTheme* theme = ThemeOf(group, SavedOrder())) {
    if (mapNameEvent) {
      mapNameEvent->Add("groupId", group->mapGroupId + 1);
      mapNameEvent->Add("mapName", platform::LocalizedString("UI", theme->mapName));
      mapNameEvent->Refresh();
    }
    SetSprite(mapIcon, theme->mapIcon);
  }
  if (contentScroll) contentScroll->SetVerticalNormalizedPosition(position);
  if (minimap) minimap->Show();
  // Rows are laid out for the reference screen; taller phones get them a little smaller.
  MapLoadManager* driver = MapLoadManager::Instance();
  if (contentScroll && driver && driver->CameraAutoScale()) {
    // A screen rate of 1 keeps the rows at full size and 1.1 gives 0.9: what the rate gains over 1
    // is taken off the scale.
    const float scale = 2 - driver->CameraAutoScale()->GetScreenRate();
    contentScroll->transform()->SetLocalScale({scale, scale, 1});
  }
}

void BusinessGrowthUI::CloseMiniMap() {
  if (minimap) minimap->Hide();
}

void BusinessGrowthUI::ShowBattlePass() {
  if (businessGrowthPopup) businessGrowthPopup->Hide();
  if (openMapPass) openMapPass();
}

void BusinessGrowthUI::HideNoti() {
  if (noti) noti->StopNoti();
}

void BusinessGrowthUI::Expand() {
  // A second press while the countdown runs would move the save on by two maps.
  if (completing_ || tweenShowInter.IsActive()) return;
  if (businessGrowthBtn) businessGrowthBtn->SetInteractable(false);
  HideNoti();
  // Index 0 goes straight on, without countdown or ad. CompleteMap does the same work on both
  // paths.
  if (current_map::Index() == 0) {
    CompleteMap();
    return;
  }
  Show(interAdsContent, true);
  // The last number written lives behind a shared pointer because the tween gets its own copy of
  // write; both copies must see the same value. It starts at -1, which the countdown never
  // reaches, so the first write goes through.
  auto shown = std::make_shared<int>(-1);
  auto write = [this, shown](float value) {
    // Rounding up keeps a number on screen for its whole second: 2.4 still reads 3, and 2.0 reads
    // 2. The caption is refreshed only when the whole number changes, not on every tween step.
    const int whole = static_cast<int>(std::ceil(value));
    if (whole == *shown || !adsStart) return;
    *shown = whole;
    adsStart->Add("value", whole);
    adsStart->Refresh();
  };
  write(kCountdownSeconds);
  // The value runs from 3 to 0 in 3 seconds at a linear pace, so one unit lasts one second.
  // Changing the ease or only one of the two would break that.
  tweenShowInter = platform::Tween::Float(kCountdownSeconds, 0, kCountdownSeconds, write)
                       .SetEase(platform::Ease::Linear)
                       .SetLink(gameObject())
                       .OnComplete([this] {
                         // The map is completed right after the ad is requested, with no result
                         // taken from it, so the move to the next map does not depend on an ad
                         // having been shown.
                         InterstitialAds::Current().ShowInterstitial();
                         CompleteMap();
                       });
}

void BusinessGrowthUI::CompleteMap() {
  if (completing_) return;
  // Set before any other work and not cleared in this class, so later calls return at once and
  // UpdateTarget keeps the button off.
  completing_ = true;
  LocalDataCustom& local = Local();
  MapStats* map = current_map::Stats();
  // The finished map must be marked and logged before NextMap moves the save on. A map without
  // level data skips both steps, but the save still advances.
  if (LevelData* level = map ? map->levelData : nullptr) {
    level->SetIsBuildDone(true);
    LevelAnalytics::Current().LogLevelPassed(*level);
  }
  local.NextMap();
  DataManager::MarkDataChange();
  // The reload comes last, when the save already points to the next map. Without a driver only a
  // warning follows: the save has moved, but the old scene stays.
  if (MapLoadManager* driver = MapLoadManager::Instance()) {
    driver->ResetMap();
  } else {
    platform::Log::Warning("BusinessGrowthUI: no map load driver to enter the next map");
  }
}
