/*
 * Works on one map's saved record: changes its gold, answers what has been unlocked, runs the
 * marketing timers and turns the record into JSON and back. A gold change reaches the balance
 * first, then the DataEvents listeners, then DataManager, which marks the save as changed. AddGold
 * also reads the boosters kept in the player's save. The timers have no tick of their own: each
 * question compares a stored end time with the clock, and a finished campaign turns into its wait
 * only when CheckMarketingTime is called.
 */
#include "data/level_data.h"

#include <algorithm>

#include "data/data_events.h"
#include "data/data_manager.h"
#include "values/time_utils.h"

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Number's own reader forgives anything (a damaged list reads as zero), which would turn a
// damaged balance into a silent loss; the shape is checked here so it counts as damage instead.
void ReadGold(const SaveJsonValue& j, Number& gold) {
  auto it = j.find("gold");
  // A record without gold, or with null there, leaves the balance as the caller passed it in.
  if (it == j.end() || it->is_null()) return;
  if (!it->is_object()) {
    throw SaveDataError("gold", std::string("expected a record, found ") + SaveJson::TypeName(*it));
  }
  auto list = it->find("listData");
  if (list != it->end() && !list->is_null()) {
    if (!list->is_array()) {
      throw SaveDataError("gold.listData",
                          std::string("expected a list, found ") + SaveJson::TypeName(*list));
    }
    for (size_t i = 0; i < list->size(); ++i) {
      // The error path names the entry, so a text in third place is reported at gold.listData[2].
      if (!(*list)[i].is_number()) {
        throw SaveDataError(
            "gold.listData[" + std::to_string(i) + "]",
            std::string("expected a number, found ") + SaveJson::TypeName((*list)[i]));
      }
    }
  }
  // By now listData is absent, null or a list of numbers, so the forgiving reader can no longer
  // hide a damaged entry.
  from_json(*it, gold);
}

}  // namespace

// The caller's own Number is scaled, so passing the same one in again would boost it a second
// time.
Number& LevelData::AddGold(Number& goldAdd) {
  // The boosters live in the player's save: without a store (a record used on its own, in a
  // tool or a test) none runs, and asking for one would load or create the save.
  if (DataManager::HasInstance()) {
    LocalDataCustom& localData = DataManager::Instance().LocalData();
    // Running boosters multiply one another: with an effect of 2 and buff rates of 5 and 2, 100
    // gold becomes 200, then 1000, then 2000.
    if (localData.IsBooster()) goldAdd.MultiplySelf(localData.GetBoosterEffect());
    const BuffData& x5 = localData.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X5);
    if (x5.HasBuff()) goldAdd.MultiplySelf(x5.buffRate);
    const BuffData& x2 = localData.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X2);
    if (x2.HasBuff()) goldAdd.MultiplySelf(x2.buffRate);
  }
  gold.AddNumberSelf(goldAdd);
  // Raised after the balance has changed, so a listener that reads it finds the new value.
  DataEvents::RaiseGoldChange();
  DataManager::MarkDataChange();
  return goldAdd;
}

void LevelData::SubtractGold(const Number& goldSubtract) {
  gold.SubtractSelf(goldSubtract);
  DataEvents::RaiseGoldChange();
  DataManager::MarkDataChange();
}

bool LevelData::IsStaffUnbox(int index) const {
  return Contains(staffUnboxs, index);
}
bool LevelData::IsUnlockUpgrade(int index) const {
  return Contains(upgradeUnlocks, index);
}
bool LevelData::IsOrderPosGroupUnbox(int index) const {
  return Contains(orderPosGroupUnboxs, index);
}

// Asking is a write when the map has no line of this type, since the new record also marks the
// save as changed. If a type occurs twice, the first record is the one used.
ProductMachineData& LevelData::GetProductMachineData(int productType) {
  for (ProductMachineData& line : productMachineDatas) {
    if (line.productType == productType) return line;
  }
  productMachineDatas.emplace_back(productType);
  DataManager::MarkDataChange();
  return productMachineDatas.back();
}

void to_json(SaveJsonValue& j, const LogLevelData& v) {
  j = {{"time", SaveJson::Double(v.time)}};
}

void from_json(const SaveJsonValue& j, LogLevelData& v) {
  SaveJson::Read(j, "time", v.time);
}

void to_json(SaveJsonValue& j, const AlienGiftData& v) {
  j = {{"claimCount", v.claimCount},
       {"appearCount", v.appearCount},
       {"appearNewMenuCount", v.appearNewMenuCount}};
}

void from_json(const SaveJsonValue& j, AlienGiftData& v) {
  SaveJson::Read(j, "claimCount", v.claimCount);
  SaveJson::Read(j, "appearCount", v.appearCount);
  SaveJson::Read(j, "appearNewMenuCount", v.appearNewMenuCount);
}

// Both times are stored as end points, not as time left, so a loaded record is simply compared
// with the clock again.
void to_json(SaveJsonValue& j, const MarketingData& v) {
  j = {{"productType", v.productType},
       {"marketingTime", SaveJson::Double(v.marketingTime)},
       {"delayTime", SaveJson::Double(v.delayTime)}};
}

void from_json(const SaveJsonValue& j, MarketingData& v) {
  SaveJson::Read(j, "productType", v.productType);
  SaveJson::Read(j, "marketingTime", v.marketingTime);
  SaveJson::Read(j, "delayTime", v.delayTime);
}

void to_json(SaveJsonValue& j, const BattlePassData& v) {
  j = {{"isNormalReceived", v.isNormalReceived}, {"isGoldReceived", v.isGoldReceived}};
}

void from_json(const SaveJsonValue& j, BattlePassData& v) {
  SaveJson::Read(j, "isNormalReceived", v.isNormalReceived);
  SaveJson::Read(j, "isGoldReceived", v.isGoldReceived);
}

// A new field needs the same key here and in from_json; written only here, it would be lost at the
// next load.
void to_json(SaveJsonValue& j, const LevelData& v) {
  SaveJsonValue gold;
  to_json(gold, v.gold);
  j = {{"levelId", v.levelId},
       {"isBuildDone", v.isBuildDone},
       {"isFirstStart", v.isFirstStart},
       {"tutorialStage", v.tutorialStage},
       {"logLevelData", v.logLevelData},
       {"alienGiftData", v.alienGiftData},
       {"marketingData", v.marketingData},
       {"battlePassData", v.battlePassData},
       {"staffUnboxs", v.staffUnboxs},
       {"upgradeUnlocks", v.upgradeUnlocks},
       {"orderPosGroupUnboxs", v.orderPosGroupUnboxs},
       {"productMachineDatas", v.productMachineDatas},
       {"gold", std::move(gold)}};
}

void from_json(const SaveJsonValue& j, LevelData& v) {
  SaveJson::Read(j, "levelId", v.levelId);
  SaveJson::Read(j, "isBuildDone", v.isBuildDone);
  SaveJson::Read(j, "isFirstStart", v.isFirstStart);
  SaveJson::Read(j, "tutorialStage", v.tutorialStage);
  SaveJson::Read(j, "logLevelData", v.logLevelData);
  SaveJson::Read(j, "alienGiftData", v.alienGiftData);
  SaveJson::Read(j, "marketingData", v.marketingData);
  SaveJson::Read(j, "battlePassData", v.battlePassData);
  SaveJson::Read(j, "staffUnboxs", v.staffUnboxs);
  SaveJson::Read(j, "upgradeUnlocks", v.upgradeUnlocks);
  SaveJson::Read(j, "orderPosGroupUnboxs", v.orderPosGroupUnboxs);
  SaveJson::ReadKeyed(j, "productMachineDatas", "productType", &ProductMachineData::productType,
                      v.productMachineDatas);
  ReadGold(j, v.gold);
}

// The comparison is strict: a campaign is over in the very millisecond it ends, and an end time of
// 0 means none runs.
bool MarketingData::IsMarketing() const {
  return marketingTime > TimeUtils::GetTotalMilliseaconds();
}

bool MarketingData::IsDelay() const {
  return delayTime > TimeUtils::GetTotalMilliseaconds();
}

// The difference turns negative once the end has passed; IsMarketing tells whether there is time
// left to show.
std::string MarketingData::GetMarketingTime() const {
  return TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(marketingTime -
                                                           TimeUtils::GetTotalMilliseaconds());
}

std::string MarketingData::GetDelayTime() const {
  return TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(delayTime -
                                                           TimeUtils::GetTotalMilliseaconds());
}

// Starting again during a campaign replaces the product and counts five minutes from now; time
// left is not added.
void MarketingData::Marketing(int product) {
  productType = product;
  marketingTime = TimeUtils::GetTotalMilliseaconds() + kCampaignMilliseconds;
}

// An idle record (-1) never reports an end, so true comes once per campaign. A wait still running
// from before holds the change back: with a wait until minute 8, a campaign started at minute 0
// ends at 5 but is turned into its own wait at 8.
bool MarketingData::CheckMarketingTime() {
  if (productType == -1 || IsMarketing() || IsDelay()) return false;
  StopMarketing();
  return true;
}

void MarketingData::StopMarketing() {
  productType = -1;
  marketingTime = 0;
  // Counted from this call, not from the campaign's end: a campaign that ended at minute 5 and is
  // first checked at minute 60 has its wait run until minute 70.
  delayTime = TimeUtils::GetTotalMilliseaconds() + kDelayMilliseconds;
}

void MarketingData::ResetMarketing() {
  productType = -1;
  marketingTime = 0;
  delayTime = 0;
}
