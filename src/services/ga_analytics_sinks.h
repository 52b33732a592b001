#pragma once
// The popup and map-progress analytics sinks, written through GALog. Start-up installs them
// with the analytics manager; ResetGameState puts the silent sinks back.

#include "services/level_analytics.h"
#include "ui/popup_analytics.h"

class GAAnalyticsSinks final : public PopupAnalytics, public LevelAnalytics {
 public:
  void LogUIAppear(const std::string& sceneName, PopupType popupType) override;
  void LogLevelPassed(const LevelData& levelData) override;
  void LogOfflineReward(const LevelData& levelData, bool adsClaim) override;

  // Creates the analytics manager and installs the sinks (idempotent).
  static void Start();
};
