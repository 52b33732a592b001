#pragma once
// The root of the player data: every map's progress, the current map, gems, merchandise levels,
// settings, daily reward, global boosters, shop counters, offline time, theme order and a few
// one-time flags. One instance, held by the store for the whole process and changed in place.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/binary_data.h"
#include "data/buff_global_data.h"
#include "data/custom_part_time_data.h"
#include "data/daily_reward_data.h"
#include "data/fire_base_data.h"
#include "data/level_bounds.h"
#include "data/level_data.h"
#include "data/log_data.h"
#include "data/map_group_theme_data.h"
#include "data/offline_data.h"
#include "data/piggy_bank_data.h"
#include "data/save_json.h"
#include "data/setting_data.h"
#include "data/shop_data.h"
#include "data/tutorial_free_data.h"
#include "data/upgrade_merchandise_data.h"

class LocalDataCustom : public KVR::BinaryData::BinaryData {
 public:
  // A deque, so references held into it (the current map's record) survive new maps.
  std::deque<LevelData> levelDatas;
  std::vector<UpgradeMerchandiseData> upgradeMerchandiseDatas;  // index = UpgradeMerchandiseType
  ::SettingData settingData;
  ::LogData logData;
  ::DailyRewardData dailyRewardData;
  ::BuffGlobalData buffGlobalData;
  ::PiggyBankData piggyBankData;
  ::ShopData shopData;
  ::OfflineData offlineData;
  ::TutorialFreeData tutorialFreeData;
  ::CustomPartTimeData customPartTimeData;
  ::FireBaseData fireBaseData;
  ::MapGroupThemeData mapGroupThemeData;
  int mapCurrentId = 0;    // level id of the current map
  double boosterTime = 0;  // ms, end of the ad booster; 0 = never started
  float diamond = 0;       // gems

  // The merchandise rate the ad booster reads (base value + step x level, taken even at level 0).
  // Until the merchandise catalogue provides it, every line reads 1: a booster that neither
  // strengthens nor lengthens.
  using MerchandiseRate = std::function<float(UpgradeMerchandiseType)>;
  static void SetMerchandiseRate(MerchandiseRate rate);
  static float GetMerchandiseRate(UpgradeMerchandiseType type);

  // Where the catalogue's bounds come from (the game sets it at start; tools and tests run
  // without one).
  static void SetLevelBounds(LevelBoundsSource source);

  void SetupDefault() override;
  // After every load, before InitData: one record per map of the catalogue, each record's lists
  // within its layout. Returns what it changed, for the log.
  std::vector<std::string> Normalise();
  // After every load: completes lists and records missing from older files, then the day
  // change and the one-time recounts.
  void InitData();

  std::deque<LevelData>& LevelDatas() { return levelDatas; }
  ::SettingData& SettingData() { return settingData; }
  ::LogData& LogData() { return logData; }
  ::DailyRewardData& DailyRewardData() { return dailyRewardData; }
  ::BuffGlobalData& BuffGlobalData() { return buffGlobalData; }
  ::PiggyBankData& PiggyBankData() { return piggyBankData; }
  ::ShopData& ShopData() { return shopData; }
  ::OfflineData& OfflineData() { return offlineData; }
  ::TutorialFreeData& TutorialFreeData() { return tutorialFreeData; }
  ::CustomPartTimeData& CustomPartTimeData() { return customPartTimeData; }
  ::FireBaseData& FireBaseData() { return fireBaseData; }
  ::MapGroupThemeData& MapGroupThemeData() { return mapGroupThemeData; }
  int MapCurrentId() const { return mapCurrentId; }
  void SetMapCurrentId(int id) { mapCurrentId = id; }
  double BoosterTime() const { return boosterTime; }
  float Diamond() const { return diamond; }

  // Per-map records; the first record with the id wins.
  LevelData& GetLevelData(int levelId);  // made and appended when missing
  bool HasLevelData(int levelId) const;
  bool TryGetLevelData(int levelId, LevelData*& levelData);
  LevelData& CreateLevelData(int levelId);  // appends without looking for an existing one
  void ResetLevelData(int levelId);
  // One map on, with that map's record (kept when it has one already).
  void NextMap();

  // Gems: raise GOLD_CHANGE and are written to disk at once.
  std::string GetDiamond() const;
  void AddDiamond(float diamondAdd);
  void SubtractDiamond(float diamondSubtract);

  UpgradeMerchandiseData& GetUpgradeMerchandiseData(UpgradeMerchandiseType type) {
    return upgradeMerchandiseDatas[static_cast<size_t>(type)];
  }
  // The first line still at level 0, or -1.
  int GetNextUpgradeMerchandise() const;

  // The ad booster. Its end time stacks like the global boosters' but is inclusive.
  void Booster();
  bool IsBooster() const;
  float GetBoosterDuration() const;  // ms
  float GetBoosterEffect() const;    // the revenue factor while it runs
  std::string GetBoosterTime() const;

  bool operator==(const LocalDataCustom&) const = default;
};

void to_json(SaveJsonValue& j, const LocalDataCustom& v);
void from_json(const SaveJsonValue& j, LocalDataCustom& v);
