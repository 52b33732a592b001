/*
 * Fills one row's pictures and texts from a map and its state. Set writes both the on and the off
 * case of what depends on the state, so a row can be filled again for another map.
 */
#include "maps/level_build_element.h"

#include "maps/map_stats.h"
#include "platform/art_palette.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/localization.h"
#include "ui/localize_event.h"

namespace {

namespace P = platform::Palette;

struct StateLook {
  const char* entry;
  platform::Color badge;
};

// LOCKED leaves the switch for the shared return below, which also gives a value outside the enum
// the locked look.
StateLook LookOf(LevelBuildState state) {
  switch (state) {
    case LevelBuildState::BUILT:
      return {"world_built", P::kGreen};
    case LevelBuildState::CURRENT:
      return {"world_current", P::kOrange};
    case LevelBuildState::LOCKED:
      break;
  }
  return {"world_locked", P::kInkSoft};
}

}  // namespace

void LevelBuildElement::Set(const MapStats& map, int slot, LevelBuildState state) {
  state_ = state;
  // A map the player has not reached shows its padlock picture.
  if (icon) {
    icon->SetSprite(state == LevelBuildState::LOCKED ? map.minimapStats.lockIcon
                                                     : map.minimapStats.unlockIcon);
  }
  if (numberLocalizeEvent) {
    numberLocalizeEvent->Add("number", slot + 1);
    numberLocalizeEvent->Refresh();
  }
  if (nameLocalizeEvent) {
    // The name goes in as a key of the UI table, not as finished text.
    nameLocalizeEvent->Add("name", platform::LocalizedString("UI", map.minimapStats.mapName));
    nameLocalizeEvent->Refresh();
  }
  const StateLook look = LookOf(state);
  if (stateLocalizeEvent) stateLocalizeEvent->localizedString.SetReference("UI", look.entry);
  if (stateBadge) stateBadge->color = look.badge;
  if (currentMark) currentMark->SetActive(state == LevelBuildState::CURRENT);
}
