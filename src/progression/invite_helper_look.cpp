/*
 * Puts a helper's figure and texts into whichever widgets a window passes; null widgets are
 * skipped, so a window can leave out the name.
 */
#include "progression/invite_helper_look.h"

#include "maps/game_config_stats.h"
#include "platform/skeleton_animation.h"
#include "ui/localize_event.h"

namespace invite_helper {

void ShowLook(platform::SkeletonGraphic* figure, const CustomBuffStats& stats) {
  if (!figure || stats.skeletonDataAsset.empty()) return;
  // The same asset already loaded is left alone, so its animation does not restart each time a
  // window opens.
  if (figure->skeletonDataAsset == stats.skeletonDataAsset && figure->valid()) return;
  const std::string previous = figure->skeletonDataAsset;
  figure->skeletonDataAsset = stats.skeletonDataAsset;
  if (!figure->Initialize(true)) {
    // Puts the old name back so that it still matches the figure shown, and a later call with the
    // new asset tries to load it again.
    figure->skeletonDataAsset = previous;
    return;
  }
  if (figure->state()) figure->state()->SetAnimation(0, "Idle", true);
}

void ShowTexts(LocalizeEvent* name, LocalizeEvent* description, const CustomBuffStats& stats) {
  if (name) {
    name->localizedString.SetReference("UI", stats.title);
    name->Refresh();
  }
  if (description) {
    description->Add("description", platform::LocalizedString{"UI", stats.description});
    description->Refresh();
  }
}

}  // namespace invite_helper
