#pragma once
// The business growth window: where the player leaves a finished map for the next one. It
// shows the current and the next map, the target (every product line at its top level) and
// the expansion button, which is interactable exactly when the target is met and a next map
// exists; at full level without a next map its caption says "coming soon".
//
// Expanding marks the map as built, moves the save to the next map and reloads the play scene.
// On every map but the game's first, a three-second countdown and an interstitial ad come
// first. The window also opens the world mini-map (scrolled to the current group) and shows
// the map-pass gems still waiting in the current group.
//
// Scene references are all optional: a null one is skipped.

#include <functional>
#include <vector>

#include "core/game_event_base.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "progression/bussiness_growth_config.h"

namespace platform {
class GameObject;
class Image;
class ParticleSystem;
class ScrollRect;
}  // namespace platform
class AudioPlayEventChannel;
class ButtonAnimationBase;
class LocalizeEvent;
class Noti;
class PopupAnimationBase;
class PopupSmoothShow;
struct LevelData;

class BusinessGrowthUI : public GameEventBase {
 public:
  static constexpr float kCountdownSeconds = 3;

  PopupSmoothShow* businessGrowthPopup = nullptr;
  std::vector<BussinessGrowthConfig> bussinessGrowthConfigs;  // by mode
  BussinessGrowthMode mode = BussinessGrowthMode::MINI;
  // The top of the window: mapContent inside a group, nextMapContent on its last map, where
  // oldMap and newMap show this group's and the next group's theme.
  platform::GameObject* mapContent = nullptr;
  platform::GameObject* nextMapContent = nullptr;
  platform::Image* oldMap = nullptr;
  platform::Image* newMap = nullptr;
  platform::Image* currentIconMap = nullptr;
  platform::Image* nextIconMap = nullptr;
  LocalizeEvent* currentMapLocalizeEvent = nullptr;  // variable "level_name"
  LocalizeEvent* nextMapLocalizeEvent = nullptr;     // variable "level_name"
  LocalizeEvent* expansionSubtileEvent = nullptr;    // variable "level": the target level
  LocalizeEvent* targetProgressEvent = nullptr;  // variables "levels", "max": where the map stands
  LocalizeEvent* expansionLocalizeEvent = nullptr;   // variable "text": one of the two below
  platform::LocalizedString expansionString;
  platform::LocalizedString comingSoonString;
  ButtonAnimationBase* businessGrowthBtn = nullptr;
  ButtonAnimationBase* goToWorldMap = nullptr;
  ButtonAnimationBase* closeMiniMap = nullptr;
  ButtonAnimationBase* showBattlePass = nullptr;
  Noti* noti = nullptr;  // on the expansion button while it can be pressed
  // The celebration of a reached target: confetti over the window and its sound, on every
  // show that finds the expansion ready.
  platform::ParticleSystem* growthConfetti = nullptr;
  AudioPlayEventChannel* confettiEffect = nullptr;
  // The world mini-map: a popup whose content holds one MiniMap row per theme.
  PopupAnimationBase* minimap = nullptr;
  platform::GameObject* contentMinimaps = nullptr;
  platform::ScrollRect* contentScroll = nullptr;
  LocalizeEvent* mapNameEvent = nullptr;  // variables "groupId", "mapName"
  platform::Image* mapIcon = nullptr;
  // The countdown before the interstitial.
  platform::GameObject* interAdsContent = nullptr;
  LocalizeEvent* adsStart = nullptr;                    // variable "value"
  LocalizeEvent* battleDiamondLocalizeEvent = nullptr;  // variable "diamond_reward"
  platform::Tween tweenShowInter;
  // Opens the map pass after showBattlePass has closed this window; the scene sets it when
  // the game has a map pass.
  std::function<void()> openMapPass;

  // Event handlers, public so the scene and tests can drive them.
  void InitBusinessGrowth();
  void StartBusinessGrowth();
  // The target, the button and its caption; on every show.
  void UpdateTarget();
  // Unclaimed map-pass gems of the current group; on every show.
  void UpdatePassDiamond();
  void OpenMiniMap();
  // The expansion button.
  void Expand();
  // Marks the map built, moves the save on and reloads the play scene. Runs once.
  void CompleteMap();

  // Whether the map after the current one exists in the catalogue and the saved theme order.
  static bool HasNextMap();
  // Gems the current group's map passes still hold: both tracks of maps never entered, the
  // unclaimed tracks of the others (each value truncated).
  static int PassDiamondNotReceived();
  // The mini-map's scroll position for the current group: the rows from the last up to the
  // current one, as shares of the content height.
  float MiniMapScrollPosition() const;

  void OnRegisterEvent() override;
  void OnRemoveAllEvent() override;

 private:
  void HideNoti();
  void CloseMiniMap();
  void ShowBattlePass();
  void RefreshOnShow();

  bool completing_ = false;
};
