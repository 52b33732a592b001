#pragma once
// One map group's pass: a row per map (up to seven; rows past the group's maps are hidden),
// each with its free and gold reward. A claim button of a track collects that track of every
// reached map of the group at once, credits the gems, then shows what it paid.

#include <functional>
#include <vector>

#include "progression/map_pass.h"
#include "ui/popup_smooth_show.h"

class LocalizeEvent;
class MapPassElement;
class PassRewardUI;

class MapPassUI : public PopupSmoothShow {
 public:
  std::vector<MapPassElement*> passElements;  // seven rows
  LocalizeEvent* mapNameEvent = nullptr;      // variables "groupId", "mapName"
  PassRewardUI* passRewardUI = nullptr;
  // Called after every claim (the overview refreshes its rows).
  std::function<void()> onClaimed;

  void OnRegisterEvent() override;
  // Shows the group's rows and the window.
  void ShowPass(const MapGroupStats& group);
  // The claim of any row's button of that track.
  void Claim(PassTrack track);
  void Refresh();
  const MapGroupStats* Group() const { return group_; }

 private:
  void BindButtons();

  const MapGroupStats* group_ = nullptr;
  bool bound_ = false;
};
