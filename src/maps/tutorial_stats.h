#pragma once
// One tutorial stage as configured. The tutorial manager owns the behaviour.

#include <string>

#include "platform/resources.h"

enum class TutorialType : int {
  NONE = 0,
  CHECK_UPGRADE_MACHINE_OPEN = 1,
  FORCE_TIP = 2,
  HIDE_POPUP = 3,
  BOX_MESSAGE = 4,
  CHECK_DONE_MAP_UP = 5,
  INIT_ALL_BTN = 6,
  MARKETING_CHECK_MACHINE = 7,
  CHECK_BUTTON_ACTIVATE = 8,
};
inline constexpr int kTutorialTypeCount = 9;

struct TutorialStats {
  std::string name;  // the spawned stage is named after it
  TutorialType tutorialType = TutorialType::NONE;
  std::string eventChannelActivate;   // channel whose raise activates the stage
  std::string eventChannelNextStage;  // click channel of the stage's target buttons
  int stage = -1;                     // number in the map's sequence; -1 does not count
  float rateEndDistance = 1.f;        // final spotlight size, as a multiple of the target's
  bool moveCamera = false;
  float cameraMoveY = 0.f;
  std::string message;  // entry of the "Tutorial" localisation table the guide says; may be empty
};

// Reads one stage; `fallbackName` names it when the content gives no name.
TutorialStats ReadTutorialStats(const platform::ContentReader& r, const std::string& fallbackName);
