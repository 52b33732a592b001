#pragma once
// The rating prompt on the game's third map (level id 2): five stars and a confirm button that
// opens the game's page in the browser. It appears when the map's lines are all at full level,
// and only once per player (saved), whatever the player then does with it.

#include <string>
#include <vector>

#include "ui/button_animation_kinds.h"
#include "ui/popup_smooth_show.h"

class ImageStats;

// A star: the click animation is also played on the stars not pressed.
class RateStarButton : public ButtonAnimationClick {
 public:
  using ButtonAnimationClick::PlayClick;
};

class RateUsUI : public PopupSmoothShow {
 public:
  static constexpr int kLevelId = 2;

  std::vector<RateStarButton*> btnStars;  // from the first star
  std::vector<ImageStats*> starImages;    // lit when enabled; one per star
  ButtonAnimationBase* rateUsBtn = nullptr;
  std::string storeUrl;  // the game's page
  int rate = 5;

  RateUsUI();

  void OnRegisterEvent() override;
  void OnApplicationPause(bool paused) override;

  // Shows the prompt on level id 2 if it was never shown.
  void UpgradeFullCallBack();
  void ChangeStar(int index);
  // Hides the prompt and opens the page.
  void RateUs();

 private:
  void OnInit();
};
