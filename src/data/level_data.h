#pragma once
// One map's progress: its own gold (gold is per map, gems are game-wide), what has been
// unlocked, the state of every product line, the tutorial position and the map's feature
// counters. Keyed by the map's level id; kept for good once the map was entered.

#include <deque>
#include <string>
#include <vector>

#include "data/product_machine_data.h"
#include "data/save_json.h"
#include "values/number.h"

struct LogLevelData {
  double time = 0;  // seconds played on this map

  double Time() const { return time; }

  bool operator==(const LogLevelData&) const = default;
};

struct AlienGiftData {
  int claimCount = 0;
  int appearCount = 0;
  int appearNewMenuCount = 0;  // appearances in the new-menu slot

  void AddClaimCount() { ++claimCount; }
  void AddAppearCount() { ++appearCount; }
  void AddAppearNewMenuCount() { ++appearNewMenuCount; }

  bool operator==(const AlienGiftData&) const = default;
};

struct MarketingData {
  int productType = -1;      // MachineProductType being marketed; -1 = none
  double marketingTime = 0;  // ms, the campaign's end
  double delayTime = 0;      // ms, end of the wait before the next campaign

  bool IsMarketing() const;  // the campaign runs
  bool IsDelay() const;      // the wait before the next one runs
  // Time left as "4M 05S".
  std::string GetMarketingTime() const;
  std::string GetDelayTime() const;

  static constexpr double kCampaignMilliseconds = 5 * 60000.0;
  static constexpr double kDelayMilliseconds = 10 * 60000.0;
  // Starts a five-minute campaign for the product; a running wait is left as it is.
  void Marketing(int product);
  // A campaign that ran out by time becomes the ten-minute wait; true when it just did.
  bool CheckMarketingTime();
  // Ends the campaign now and starts the wait.
  void StopMarketing();
  // Back to idle: no campaign, no wait (the reset ad, a reset map).
  void ResetMarketing();

  bool operator==(const MarketingData&) const = default;
};

struct BattlePassData {
  bool isNormalReceived = false;
  bool isGoldReceived = false;

  bool operator==(const BattlePassData&) const = default;
};

struct LevelData {
  int levelId = 0;
  bool isBuildDone = false;  // the map has been completed
  bool isFirstStart = true;  // not played yet
  int tutorialStage = 0;
  ::LogLevelData logLevelData;
  ::AlienGiftData alienGiftData;
  ::MarketingData marketingData;
  ::BattlePassData battlePassData;
  std::vector<int> staffUnboxs;          // staff ids whose unlock box was opened
  std::vector<int> upgradeUnlocks;       // map upgrades bought, by catalogue index
  std::vector<int> orderPosGroupUnboxs;  // seat groups whose unlock box was opened
  // A deque: lines keep a reference to their record while later lines append theirs.
  std::deque<ProductMachineData> productMachineDatas;
  Number gold;

  LevelData() = default;
  explicit LevelData(int levelId, std::deque<ProductMachineData> productMachineDatas = {})
      : levelId(levelId), productMachineDatas(std::move(productMachineDatas)) {}

  int LevelId() const { return levelId; }
  bool IsBuildDone() const { return isBuildDone; }
  void SetIsBuildDone(bool value) { isBuildDone = value; }
  bool IsFirstStart() const { return isFirstStart; }
  int TutorialStage() const { return tutorialStage; }
  void SetTutorialStage(int value) { tutorialStage = value; }
  ::LogLevelData& LogLevelData() { return logLevelData; }
  ::AlienGiftData& AlienGiftData() { return alienGiftData; }
  ::MarketingData& MarketingData() { return marketingData; }
  ::BattlePassData& BattlePassData() { return battlePassData; }
  void SetBattlePassData(const ::BattlePassData& value) { battlePassData = value; }
  const std::vector<int>& StaffUnboxs() const { return staffUnboxs; }
  const std::vector<int>& UpgradeUnlocks() const { return upgradeUnlocks; }
  const std::vector<int>& OrderPosGroupUnboxs() const { return orderPosGroupUnboxs; }
  std::deque<ProductMachineData>& ProductMachineDatas() { return productMachineDatas; }
  Number& Gold() { return gold; }
  void SetGold(const Number& value) { gold = value; }

  // Scales goldAdd in place by the running revenue boosters (ad booster, then x5, then x2), adds
  // it to the map's gold, raises GOLD_CHANGE and marks the data changed. Returns goldAdd, so
  // callers that show the amount afterwards show the boosted value. Without a save store no
  // booster runs and none is loaded.
  Number& AddGold(Number& goldAdd);
  // Never below zero; callers check the balance first.
  void SubtractGold(const Number& goldSubtract);

  // Append without a duplicate check; the lists are never shrunk.
  void UnboxStaff(int index) { staffUnboxs.push_back(index); }
  void UnlockUpgrade(int index) { upgradeUnlocks.push_back(index); }
  void UnboxGroup(int index) { orderPosGroupUnboxs.push_back(index); }
  bool IsStaffUnbox(int index) const;
  bool IsUnlockUpgrade(int index) const;
  bool IsOrderPosGroupUnbox(int index) const;
  int GetUnlockUpgradeSize() const { return static_cast<int>(upgradeUnlocks.size()); }

  void ChangeFirstStart(bool value) { isFirstStart = value; }

  // The line's record, made (locked, level 1) and appended when the map has none for the type.
  ProductMachineData& GetProductMachineData(int productType);

  bool operator==(const LevelData&) const = default;
};

void to_json(SaveJsonValue& j, const LogLevelData& v);
void from_json(const SaveJsonValue& j, LogLevelData& v);
void to_json(SaveJsonValue& j, const AlienGiftData& v);
void from_json(const SaveJsonValue& j, AlienGiftData& v);
void to_json(SaveJsonValue& j, const MarketingData& v);
void from_json(const SaveJsonValue& j, MarketingData& v);
void to_json(SaveJsonValue& j, const BattlePassData& v);
void from_json(const SaveJsonValue& j, BattlePassData& v);
void to_json(SaveJsonValue& j, const LevelData& v);
void from_json(const SaveJsonValue& j, LevelData& v);
