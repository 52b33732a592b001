#pragma once
// The level buttons. UpgradeMachineBtn, the level-up button of a line's upgrade pop-up,
// repeats while held: once on the press, again after 0.25 s, then every 0.1 s, and from the
// eleventh repeat every 0.025 s, until the finger lifts or the button turns non-interactable
// (the next level is no longer affordable). UpgradeUnlockButton, the buy button of an upgrade
// list row, fires on release and hands drags to the list that scrolls it. UpgradeBtn is a
// plain member of the family.

#include <string>

#include "platform/image.h"
#include "platform/routine.h"
#include "platform/text.h"
#include "ui/button_animation_base.h"

class UpgradeMachineBtn : public ButtonAnimationBase {
 public:
  static constexpr float FIRST_REPEAT_DELAY = 0.25f;
  static constexpr float REPEAT_DELAY = 0.1f;
  static constexpr float FAST_REPEAT_DELAY = 0.025f;
  static constexpr int FAST_AFTER_REPEATS = 9;  // repeats beyond this one go fast

  platform::Text* goldCost = nullptr;
  const platform::Sprite* enableClickBackground = nullptr;
  const platform::Sprite* disableClickBackground = nullptr;
  platform::Image* btnIcon = nullptr;
  platform::RoutineHandle loopClickCoroutine;
  int upgradeAmount = 0;  // repeats since the current press

  void OnClickDown() override;
  void OnClickUp() override { StopLoop(); }
  void OnDragClick() override { StopLoop(); }
  void OnChangeInteractable() override;
  void StopLoop();
  void ChangeTextGold(const std::string& text);

 private:
  platform::Routine StartLoopClick();
  void FireClick();
};

class UpgradeUnlockButton : public ButtonAnimationBase {
 public:
  const platform::Sprite* enableClickBackground = nullptr;
  const platform::Sprite* disableClickBackground = nullptr;
  platform::Image* btnIcon = nullptr;

  void OnClickDown() override { PlayPress(); }
  void OnEnterClick() override { PlayPress(); }
  void OnExitClick() override { PlayPress(); }
  void OnClickUp() override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;
  void OnChangeInteractable() override;

 private:
  void PlayPress();
};

class UpgradeBtn : public ButtonAnimationBase {};
