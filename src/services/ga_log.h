#pragma once
// The catalogue of analytics events: one call per thing the player did, each assembling the
// event's name and parameters from the map's record. Gameplay code never builds an event itself.
// Every call goes through GAManager once start-up has created it, and is dropped before.

#include <string>
#include <string_view>

#include "core/rewarded_ads.h"
#include "data/map_group_theme_data.h"

struct LevelData;
enum class PopupType : int;

// Where a tutorial stage was completed.
enum class TutorialLogType : int { world = 0, game_play = 1 };
// What the visitor's gift paid: none unless a watched video took it.
enum class InvesClaimType : int { none = 0, diamond = 1, coin = 2 };

class GALog {
 public:
  // The theme of the map being played, sent with every map event; the map load sets it.
  static void SetTheme(ThemeType theme);

  static void LogLevelStart(const LevelData& levelData);
  static void LogLevelPassed(const LevelData& levelData);
  // machineOrder: the line's index in the registry; machineLevel: its product level after the
  // upgrade. Only round levels are sent, and every level up to 25 on the first two maps.
  static void LogUpgradeMachine(const LevelData& levelData, int machineOrder, int machineLevel);
  // A map upgrade was bought: the last entry of the map's bought list is sent.
  static void LogUpgradeBoosterLevel(const LevelData& levelData);
  // A merchandise upgrade (its type as a number) reached newLevel.
  static void LogUpgradeBoosterGlobalLevel(const LevelData& levelData, int upgradeType,
                                           int newLevel);
  static void LogOfflineReward(const LevelData& levelData, bool adsClaim);
  static void LogInvesGift(const LevelData& levelData, InvesClaimType claimType);
  static void LogNewMenu(const LevelData& levelData, bool claimed);
  static void LogClaimTip(const LevelData& levelData);
  static void LogClickAdsBooster(const LevelData& levelData);
  static void LogMarketing(const LevelData& levelData);
  static void LogDailyReward(const LevelData& levelData, int index);
  static void LogTutorial(const LevelData& levelData, TutorialLogType type, int tutorialStage);
  static void LogShowRewardAds(AdsLocation adsLocation, bool internetAvailable);
  static void LogRewardedAdsSuccess(AdsLocation adsLocation, AdsResult adsResult);
  static void LogUIAppear(const std::string& sceneName, PopupType popupType);
  // buyType: speed, x2_revenue, x5_revenue or gold_revenue.
  static void LogBoosterItem(const LevelData& levelData, std::string_view buyType);
  static void LogEventABTest();

  static void SetLastLevel(int level);
  static void SetLastPlacement(AdsLocation adsLocation);
  // The saved count of displayed rewarded ads, after it was raised.
  static void SetTotalRewardedAds(int count);
};

// The texts the events send for these values.
const char* ThemeTypeName(ThemeType theme);
std::string PopupTypeLowerName(PopupType type);
