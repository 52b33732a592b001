/*
 * Turns game happenings into named events with text parameters and hands them to GAManager. Most
 * event calls start from MapParameters, add their own pairs through With and finish in Send; the
 * Set... property calls finish in SetProperty. The theme is shared state in this file, not part of
 * LevelData, so SetTheme has to run before the events of a newly loaded map. Without a created
 * manager both exits drop what they are given.
 */
#include "services/ga_log.h"

#include <cctype>

#include "data/level_data.h"
#include "services/ads_analytics.h"
#include "services/ga_manager.h"
#include "ui/popup_animation_base.h"
#include "values/time_utils.h"

namespace {

// A map event logged before SetTheme has run for its map still carries the previous theme.
ThemeType currentTheme = ThemeType::THEME_OUR_TOWN;

// Created() only looks the manager up. Using Instance() here would load the settings asset, and
// could start writing the file, from code that never ran start-up.
void Send(std::string_view name, const GAParameters& parameters) {
  if (GAManager* manager = GAManager::Created()) manager->LogEvent(name, parameters);
}

void SetProperty(std::string_view name, const std::string& value) {
  if (GAManager* manager = GAManager::Created()) manager->SetUserProperties(name, value);
}

// "theme" and "level", which open most events.
GAParameters MapParameters(const LevelData& levelData) {
  // The id is sent as it stands, so the first map reads "0".
  return {{"theme", ThemeTypeName(currentTheme)}, {"level", std::to_string(levelData.levelId)}};
}

// Takes the list by value so the caller's temporary can be extended and returned. The extra pairs
// always follow the ones already there.
GAParameters With(GAParameters parameters, std::initializer_list<GAParameter> more) {
  parameters.insert(parameters.end(), more);
  return parameters;
}

const char* Bool(bool value) {
  return value ? "True" : "False";
}

}  // namespace

const char* ThemeTypeName(ThemeType theme) {
  switch (theme) {
    case ThemeType::THEME_OUR_TOWN:
      return "THEME_OUR_TOWN";
    case ThemeType::THEME_JAPAN:
      return "THEME_JAPAN";
    case ThemeType::THEME_NORWAY:
      return "THEME_NORWAY";
  }
  // Reached only when theme holds a number that matches no case above.
  return "THEME_OUR_TOWN";
}

std::string PopupTypeLowerName(PopupType type) {
  const char* name = nullptr;
  switch (type) {
    case PopupType::NONE:
      name = "NONE";
      break;
    case PopupType::UPGRADE_MAP:
      name = "UPGRADE_MAP";
      break;
    case PopupType::UPGRADE_GLOBAL:
      name = "UPGRADE_GLOBAL";
      break;
    case PopupType::OFFLINE:
      name = "OFFLINE";
      break;
    case PopupType::ALIEN_GIFT:
      name = "ALIEN_GIFT";
      break;
    case PopupType::BUSINESS_GROW:
      name = "BUSINESS_GROW";
      break;
    case PopupType::EFFICIENT_OPERATION:
      name = "EFFICIENT_OPERATION";
      break;
    case PopupType::SETTINGS:
      name = "SETTINGS";
      break;
    case PopupType::DAILY_REWARDS:
      name = "DAILY_REWARDS";
      break;
    case PopupType::PIGGY_BANK:
      name = "PIGGY_BANK";
      break;
    case PopupType::SHOP:
      name = "SHOP";
      break;
    case PopupType::ARENA_PASS:
      name = "ARENA_PASS";
      break;
    case PopupType::MAP_PASS:
      name = "MAP_PASS";
      break;
    case PopupType::INVITE_HELPER:
      name = "INVITE_HELPER";
      break;
  }
  // A type added without a name here still reaches the file, as its number.
  if (!name) return std::to_string(static_cast<int>(type));
  std::string lower(name);
  // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
  // hence the step through unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

void GALog::SetTheme(ThemeType theme) {
  currentTheme = theme;
}

// The last_level property is set before the event, so its line comes first in the analytics file.
void GALog::LogLevelStart(const LevelData& levelData) {
  SetLastLevel(levelData.levelId);
  // A completed map reads "complete" even on its first start.
  const char* enterType = levelData.isBuildDone    ? "complete"
                          : levelData.isFirstStart ? "new"
                                                   : "continue";
  Send("level_start", With(MapParameters(levelData), {{"enter_type", enterType}}));
}

// The play time is multiplied by 1000 because the converter takes milliseconds: a time of 90 goes
// in as 90000.
void GALog::LogLevelPassed(const LevelData& levelData) {
  Send("level_passed",
       With(MapParameters(levelData),
            {{"play_duration",
              TimeUtils::ConvertMilliseacondsToMinute(levelData.logLevelData.time * 1000.0)},
             {"inves_count", std::to_string(levelData.alienGiftData.appearCount)}}));
}

void GALog::LogUpgradeMachine(const LevelData& levelData, int machineOrder, int machineLevel) {
  const bool firstMaps = levelData.levelId == 0 || levelData.levelId == 1;
  // Level 7 is sent on maps 0 and 1 but not on map 2. Level 26 is sent nowhere, and level 30 is
  // sent on every map because it divides by ten.
  if (machineLevel % 10 != 0 && !(machineLevel <= 25 && firstMaps)) return;
  Send("upgrade_machine",
       With(MapParameters(levelData), {{"machine_order", std::to_string(machineOrder)},
                                       {"machine_level", std::to_string(machineLevel)}}));
}

void GALog::LogUpgradeBoosterLevel(const LevelData& levelData) {
  // back() on an empty vector is undefined, so a map with no bought upgrade sends nothing. The
  // purchase must already be in the list when this is called, or the one before it is reported.
  if (levelData.upgradeUnlocks.empty()) return;
  Send("upgrade_booster_level",
       With(MapParameters(levelData),
            {{"upgrade_order", std::to_string(levelData.upgradeUnlocks.back())}}));
}

void GALog::LogUpgradeBoosterGlobalLevel(const LevelData& levelData, int upgradeType,
                                         int newLevel) {
  // Shares its event name with LogUpgradeBoosterLevel. Only this one carries level_booster, which
  // is how a reader tells the two apart.
  Send("upgrade_booster_level",
       With(MapParameters(levelData), {{"upgrade_order", std::to_string(upgradeType)},
                                       {"level_booster", std::to_string(newLevel)}}));
}

void GALog::LogOfflineReward(const LevelData& levelData, bool adsClaim) {
  Send("offline_reward", With(MapParameters(levelData), {{"ads_claim", Bool(adsClaim)}}));
}

void GALog::LogInvesGift(const LevelData& levelData, InvesClaimType claimType) {
  // Every value other than diamond and coin is sent as "none".
  const char* claim = claimType == InvesClaimType::diamond ? "diamond"
                      : claimType == InvesClaimType::coin  ? "coin"
                                                           : "none";
  Send("inves_money", With(MapParameters(levelData),
                           {{"appear_order", std::to_string(levelData.alienGiftData.appearCount)},
                            {"claim", claim}}));
}

void GALog::LogNewMenu(const LevelData& levelData, bool claimed) {
  Send("reward_newmenu",
       With(MapParameters(levelData),
            {{"appear_order", std::to_string(levelData.alienGiftData.appearNewMenuCount)},
             {"claim", Bool(claimed)}}));
}

void GALog::LogClaimTip(const LevelData& levelData) {
  Send("claim_tip", MapParameters(levelData));
}

void GALog::LogClickAdsBooster(const LevelData& levelData) {
  Send("ads_booster", MapParameters(levelData));
}

void GALog::LogMarketing(const LevelData& levelData) {
  Send("marketing", MapParameters(levelData));
}

void GALog::LogDailyReward(const LevelData& levelData, int index) {
  Send("daily_reward", With(MapParameters(levelData), {{"claim_order", std::to_string(index)}}));
}

// Builds its list by hand because "level" here joins the map and the stage: stage 3 on map 0 is
// sent as "0_3", where MapParameters would give "0".
void GALog::LogTutorial(const LevelData& levelData, TutorialLogType type, int tutorialStage) {
  Send("tutorial_step",
       {{"theme", ThemeTypeName(currentTheme)},
        {"level", std::to_string(levelData.levelId) + "_" + std::to_string(tutorialStage)},
        {"placement", type == TutorialLogType::world ? "world" : "game_play"}});
}

// No map record is passed in, so this event and the success event below carry neither theme nor
// level.
void GALog::LogShowRewardAds(AdsLocation adsLocation, bool internetAvailable) {
  Send("show_rewarded_ads", {{"internet_available", Bool(internetAvailable)},
                             {"placement", AdsLocationName(adsLocation)}});
}

void GALog::LogRewardedAdsSuccess(AdsLocation adsLocation, AdsResult adsResult) {
  Send("rewarded_ads_success",
       {{"placement", AdsLocationName(adsLocation)}, {"result", AdsResultName(adsResult)}});
}

void GALog::LogUIAppear(const std::string& sceneName, PopupType popupType) {
  Send("ui_appear", {{"sceen_name", sceneName}, {"name", PopupTypeLowerName(popupType)}});
}

void GALog::LogBoosterItem(const LevelData& levelData, std::string_view buyType) {
  Send("booster_item", With(MapParameters(levelData), {{"placement", std::string(buyType)}}));
}

// Has no parameters; the written line still holds an empty "params" object.
void GALog::LogEventABTest() {
  Send("init_ab_test_music", {});
}

void GALog::SetLastLevel(int level) {
  SetProperty("last_level", std::to_string(level));
}

void GALog::SetLastPlacement(AdsLocation adsLocation) {
  SetProperty("last_placement", AdsLocationName(adsLocation));
}

void GALog::SetTotalRewardedAds(int count) {
  SetProperty("total_rewarded_ads", std::to_string(count));
}
