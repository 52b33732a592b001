#pragma once
// The development panel: jumps to any map, starts the current one over and hands out gold,
// gems, piggy bank gems, away time and daily calendar days, so a late stage of the game can be
// tried at once. The game builds it only when started for development; its toggle button shows and
// hides it.
//
// Button references are optional: a null one is skipped.

#include "platform/component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class ButtonAnimationBase;

class EditorGamePlay : public platform::Component {
 public:
  static constexpr int kBuffCoinGroup = 10;  // 100 x 1000^10 gold
  static constexpr int kBuffCoin = 100;
  static constexpr float kBuffDiamond = 100;
  static constexpr int kBuffPiggy = 100;
  static constexpr float kBuffOfflineMinutes = 179;

  platform::GameObject* mainPanel = nullptr;
  ButtonAnimationBase* editorModeBtn = nullptr;
  platform::Text* levelInput = nullptr;  // the level id goMapBtn goes to
  ButtonAnimationBase* levelDownBtn = nullptr;
  ButtonAnimationBase* levelUpBtn = nullptr;
  ButtonAnimationBase* goMapBtn = nullptr;
  ButtonAnimationBase* resetMapBtn = nullptr;
  ButtonAnimationBase* buffCoin = nullptr;
  ButtonAnimationBase* buffDiamond = nullptr;
  ButtonAnimationBase* piggyReset = nullptr;
  ButtonAnimationBase* piggyBuff = nullptr;
  ButtonAnimationBase* buffOffline = nullptr;
  ButtonAnimationBase* attDaily = nullptr;
  ButtonAnimationBase* resetDaily = nullptr;

  // Hides the panel, binds the buttons and starts the level choice at the current map.
  void Start() override;

  int LevelId() const { return levelId_; }
  // Moves the level choice `step` maps on (negative: back), skipping ids that the saved theme
  // order leaves without a map; stays put at either end of the catalogue.
  void StepLevel(int step);

  void ToggleMainPanel();
  // Makes the chosen level id the current map and loads the play scene again.
  void GoMap();
  // Starts the current map over from a fresh record and loads the play scene again.
  void ResetMap();
  void BuffCoin();
  void BuffDiamond();
  void PiggyReset();
  void PiggyBuff();
  void BuffOffline();
  // The daily calendar: open its next day whatever the date; close every day.
  void AttDaily();
  void ResetDaily();

 private:
  void ShowLevelId();
  int levelId_ = 0;
};
