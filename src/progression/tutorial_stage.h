#pragma once
// One stage of a map's guided tutorial: it waits for its activation channel, then points at
// its target (TUTORIAL_ACTIVATE: the HUD and the product lines reveal what the stage is about)
// and completes when the target's click channel is raised. A numbered stage adds one to the
// map's saved tutorialStage when it completes; every stage announces TUTORIAL_COMPLETE.
//
// Pointing stages complete on their click channel. By kind: a CHECK_UPGRADE_MACHINE_OPEN stage
// completes at once when the first line's panel is already open; HIDE_POPUP closes the popups
// first; FORCE_TIP leaves a demonstration tip on its target's table, then points at it and
// closes the popups; BOX_MESSAGE only talks, holding the screen, and completes on the box's
// next button (or its own click channel); CHECK_DONE_MAP_UP also starts at once when every line
// is already at its top level; MARKETING_CHECK_MACHINE points at the marketing row of the line
// that earns most per second. While a stage points, the tutorial guide
// (TutorialGuide) dims the screen but for its target (the spotlight), shows the arrow over it,
// says its message and brings the camera to a configured height.
//
// Targets are the buttons whose click channel is the stage's completion channel: first those
// registered as they started (buttonTargets, in start order), then the rest found in the scene
// when the stage starts pointing, since buttons on panels that have never been shown have not
// started yet and a list filled as buttons start would miss them. Behind them come the earlier
// stages' buttons, latest first: when the stage's own button is on a closed panel (the game was
// restarted after the click that opened it), the guide points at the button that leads there.

#include <string>
#include <vector>

#include "core/game_event_base.h"
#include "core/list_event_channel.h"
#include "maps/tutorial_stats.h"

class ButtonAnimationBase;
class ProductMachineLevel;

class TutorialStage : public platform::Component {
 public:
  VoidEventChannel* eventChannelActivate = nullptr;
  VoidEventChannel* eventChannelNextStage = nullptr;
  TutorialType tutorialType = TutorialType::NONE;
  int stage = -1;  // -1: does not count
  float rateEndDistance = 1;
  bool isMoveCamera = false;
  float moveCameraY = 0;
  std::string message;  // entry of the guide's localisation table; none when empty
  bool isActivate = false;
  bool isNextStage = false;
  std::vector<ButtonAnimationBase*> buttonTargets;  // registered as they started
  int selectButton = 0;  // the target pointed at, by its index in the targets

  // The line earning most per second with its open machines (revenue per sale x machines
  // open / cooking time): the first strictly best, -1 when none earns.
  static int BestMarketingLine(const std::vector<ProductMachineLevel*>& lines);

  // Copies the configured stage; channels are found by name (none when the name is empty).
  void Setup(const TutorialStats& stats);

  // Waits for the activation channel.
  void Init();
  // Waits for `trigger` instead (a resumed stage whose own trigger was in the last session).
  void WaitFor(VoidEventChannel* trigger);
  void Activate();
  void NextStage();

  // The stage's target buttons' objects, in scene order.
  std::vector<platform::GameObject*> Targets() const;
  // Whether what the activation channel announces has happened already, so the raise will not
  // come (the first line is past the level that shows the map upgrades).
  bool AlreadyTriggered() const;

  void OnDestroy() override;

 private:
  void Unsubscribe();
  void Point();
  void SelectMarketingTarget(std::vector<platform::GameObject*>& targets);
  void ForceTip();
  VoidEventChannel* waitingOn_ = nullptr;
  bool pointing_ = false;
};
