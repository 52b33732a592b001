/*
 * Refills a fixed set of cards before each show: card i takes map i, and cards past the end of the
 * list are hidden. An empty list hides every card, and maps beyond the last card are not shown.
 */
#include "maps/build_skin_ui.h"

#include "maps/build_level_ui.h"
#include "maps/map_stats.h"
#include "platform/game_object.h"
#include "platform/graphics.h"
#include "platform/localization.h"
#include "ui/localize_event.h"
#include "ui/two_state_helpers.h"

void BuildSkinUI::Show() {
  Refresh();
  PopupSmoothShow::Show();
}

void BuildSkinUI::Refresh() {
  const std::vector<GroupMap> maps = CurrentGroupMaps();
  for (size_t i = 0; i < levelBuildBtns.size(); ++i) {
    const SkinCard& card = levelBuildBtns[i];
    const bool used = i < maps.size();
    if (card.root) card.root->SetActive(used);
    if (!used) continue;
    const MapStats& map = *maps[i].map;
    const bool reached = BuildLevelUI::StateOf(maps[i].levelId) != LevelBuildState::LOCKED;
    if (card.look) {
      // The order must match kLockedLook = 0 and kOwnLook = 1, and the pair is set before
      // ChangeStats so the state is picked from this map's sprites.
      card.look->sprites = {platform::Graphics::GetSprite(map.minimapStats.lockIcon),
                            platform::Graphics::GetSprite(map.minimapStats.unlockIcon)};
      card.look->ChangeStats(reached ? kOwnLook : kLockedLook);
    }
    if (card.name) {
      card.name->Add("name", platform::LocalizedString("UI", map.minimapStats.mapName));
      card.name->Refresh();
    }
  }
}
