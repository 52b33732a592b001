// The built-in player's last resort: while the tutorial dims the screen, only its target takes
// a tap, so when nothing else it would do can be reached it taps what the guide points at. The
// opening map's stages point at what this player does anyway, when it can afford it. A message
// is read and passed with its next button.

#include "autoplay/autoplayer.h"
#include "production/product_manager.h"
#include "progression/tutorial_guide.h"
#include "progression/un_mask.h"
#include "ui/button_animation_base.h"

bool Autoplayer::FollowTutorial() {
  ProductManager* registry = ProductManager::Instance();
  if (!registry || registry->mapIndex == 0) return false;
  TutorialGuide* guide = TutorialGuide::Instance();
  if (!guide || !guide->IsShown()) return false;
  // A message holds the whole screen until its next button is pressed.
  if (guide->nextButton && guide->nextButton->gameObject()->activeInHierarchy()) {
    return Tap(guide->nextButton, "tutorial next", "");
  }
  if (!guide->CurrentTarget()) return false;
  // Until the hole has closed in it swallows the tap too.
  if (UnMask* spotlight = UnMask::Instance();
      spotlight && spotlight->IsUp() && !spotlight->IsOpen()) {
    return false;
  }
  return Tap(guide->CurrentTarget(), "follow tutorial", guide->CurrentTarget()->name());
}
