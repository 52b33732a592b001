#include "services/ga_analytics_sinks.h"

#include "services/ga_log.h"
#include "services/ga_manager.h"

void GAAnalyticsSinks::LogUIAppear(const std::string& sceneName, PopupType popupType) {
  GALog::LogUIAppear(sceneName, popupType);
}

void GAAnalyticsSinks::LogLevelPassed(const LevelData& levelData) {
  GALog::LogLevelPassed(levelData);
}

void GAAnalyticsSinks::LogOfflineReward(const LevelData& levelData, bool adsClaim) {
  GALog::LogOfflineReward(levelData, adsClaim);
}

void GAAnalyticsSinks::Start() {
  // Lives for the process; the installed pointers are dropped again by ResetGameState.
  static GAAnalyticsSinks sinks;
  GAManager::Instance();
  PopupAnalytics::Install(&sinks);
  LevelAnalytics::Install(&sinks);
}
