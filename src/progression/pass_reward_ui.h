#pragma once
// The window after a map-pass claim: the gems the claim paid, on the free track's look or the
// gold track's. It shows for a claim of nothing too, so a second press is answered.

#include "ui/popup_smooth_show.h"

namespace platform {
class Text;
}
class ImageColorStats;
class ImageArrayStats;

class PassRewardUI : public PopupSmoothShow {
 public:
  platform::Text* rewardTxt = nullptr;
  ImageColorStats* colorStats = nullptr;  // enabled colour for the free track
  ImageArrayStats* arrayStats = nullptr;  // sprite 0 free, 1 gold

  void ShowType(int reward, bool isGoldPass);
  int ShownReward() const { return shownReward_; }

 private:
  int shownReward_ = 0;
};
