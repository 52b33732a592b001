/*
 * Runs the player's whole save record: finds or makes map records, resets and completes the data,
 * changes the gems, times the ad booster and converts everything to and from JSON. Two
 * process-wide sources, set from outside, feed it: upgrade rates for the booster and map bounds
 * for Normalise. SetupDefault only empties the record, and InitData then fills the lists that
 * other code looks up by index. Gem changes are written at once, while a newly made map record
 * only marks the save as changed.
 */
#include "data/local_data_custom.h"

#include <algorithm>
#include <charconv>

#include "data/data_events.h"
#include "data/data_manager.h"
#include "values/time_utils.h"

namespace {

// A local static is built on first use, so a rate can be set during start-up whatever order the
// files' globals are initialised in.
LocalDataCustom::MerchandiseRate& RateSource() {
  static LocalDataCustom::MerchandiseRate rate;
  return rate;
}

constexpr double kAdBoosterMinutes = 5;

LevelBoundsSource& BoundsSource() {
  static LevelBoundsSource source;
  return source;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the entries `allowed` accepts, each once, in their order; returns how many went.
template <class Allowed>
size_t KeepWithin(std::vector<int>& list, Allowed allowed) {
  // Gathering into a second list keeps the order and lets repeats be found against what was
  // already taken. With 0 to 4 allowed, 3, 3, 9, 1 becomes 3, 1 and the result is 2, one repeat
  // and one refused value.
  std::vector<int> kept;
  for (int v : list) {
    if (allowed(v) && !Contains(kept, v)) kept.push_back(v);
  }
  size_t dropped = list.size() - kept.size();
  list = std::move(kept);
  return dropped;
}

// One map's record trimmed to its layout; "" when nothing changed.
std::string NormaliseLevel(LevelData& level, const LevelBounds& bounds) {
  std::string changes;
  // Counts of zero leave no entry, so the text stays empty unless something was left out; later
  // entries are joined with a comma.
  auto note = [&](size_t n, const char* what) {
    if (n) changes += (changes.empty() ? "" : ", ") + std::to_string(n) + " " + what;
  };
  size_t lines = 0, machines = 0;
  std::deque<ProductMachineData> keptLines;
  for (ProductMachineData& line : level.productMachineDatas) {
    if (!Contains(bounds.productTypes, line.productType)) {
      ++lines;
      continue;
    }
    // The bounds say nothing about machine indices, so any value is accepted here and just the
    // repeats go.
    machines += KeepWithin(line.machineUnboxs, [](int) { return true; });
    keptLines.push_back(std::move(line));
  }
  if (lines) level.productMachineDatas = std::move(keptLines);
  note(lines, "product lines the layout does not have");
  note(machines, "repeated machine boxes");
  note(KeepWithin(level.staffUnboxs, [&](int id) { return Contains(bounds.staffIds, id); }),
       "staff entries outside the layout or repeated");
  note(
      KeepWithin(level.orderPosGroupUnboxs, [&](int i) { return i >= 0 && i < bounds.seatGroups; }),
      "seat group entries outside the layout or repeated");
  note(KeepWithin(level.upgradeUnlocks, [&](int i) { return i >= 0 && i < bounds.upgrades; }),
       "upgrade entries outside the layout or repeated");
  return changes;
}

}  // namespace

void LocalDataCustom::SetMerchandiseRate(MerchandiseRate rate) {
  RateSource() = std::move(rate);
}

// Without a source the rate is 1, which leaves whatever it multiplies unchanged.
float LocalDataCustom::GetMerchandiseRate(UpgradeMerchandiseType type) {
  return RateSource() ? RateSource()(type) : 1.f;
}

void LocalDataCustom::SetLevelBounds(LevelBoundsSource source) {
  BoundsSource() = std::move(source);
}

std::vector<std::string> LocalDataCustom::Normalise() {
  std::vector<std::string> notes;
  std::optional<std::map<int, LevelBounds>> maps;
  if (BoundsSource()) maps = BoundsSource()();
  // No catalogue means no judgement, and the records stay untouched. A catalogue that was read but
  // is empty is different: every map record would then be dropped.
  if (!maps) return notes;
  std::deque<LevelData> kept;
  std::vector<int> dropped;
  for (LevelData& level : levelDatas) {
    auto bounds = maps->find(level.levelId);
    if (bounds == maps->end()) {
      dropped.push_back(level.levelId);
      continue;
    }
    std::string changes = NormaliseLevel(level, bounds->second);
    if (!changes.empty()) {
      notes.push_back("map " + std::to_string(level.levelId) + ": left out " + changes);
    }
    kept.push_back(std::move(level));
  }
  if (!dropped.empty()) {
    std::string ids;
    // The note names at most ten ids, so a damaged file with thousands of records still gives a
    // short message; the count before them is the full one.
    for (size_t i = 0; i < dropped.size() && i < 10; ++i) {
      ids += (i ? ", " : "") + std::to_string(dropped[i]);
    }
    if (dropped.size() > 10) ids += ", ...";
    notes.push_back("left out " + std::to_string(dropped.size()) +
                    " records of level ids the catalogue has no map for (" + ids + ")");
  }
  // The old records are destroyed here, so references and pointers from GetLevelData or
  // TryGetLevelData must not be kept across this call.
  levelDatas = std::move(kept);
  return notes;
}

// Leaves the upgrade list empty, so InitData has to follow; until then GetNextUpgradeMerchandise
// finds no entry and returns -1.
void LocalDataCustom::SetupDefault() {
  levelDatas.clear();
  upgradeMerchandiseDatas.clear();
  settingData = {};
  logData = {};
  dailyRewardData = {};
  buffGlobalData = {};
  piggyBankData = {};
  shopData = {};
  offlineData = {};
  tutorialFreeData = {};
  customPartTimeData = {};
  fireBaseData = {};
  mapGroupThemeData = {};
  mapCurrentId = 0;
  boosterTime = 0;
  diamond = 0;
}

// Needs levelDatas in place first, since the piggy bank is set up from it. ResetLevelData calls
// this on a record already in use, so each step added here must cope with data that is already
// filled in.
void LocalDataCustom::InitData() {
  // Only grows the list: existing levels keep their places, and entries beyond the count are left
  // alone.
  while (upgradeMerchandiseDatas.size() < static_cast<size_t>(kUpgradeMerchandiseTypeCount)) {
    upgradeMerchandiseDatas.push_back({});
  }
  // Sub-records absent from an older file already hold their defaults; lists cut short are
  // completed so the index lookups stay inside them.
  settingData.InitSettings();
  dailyRewardData.InitDays();
  shopData.InitButtonType();
  shopData.UpdateData();
  piggyBankData.InitData(levelDatas);
  buffGlobalData.InitData();
  mapGroupThemeData.InitThemeData();
}

// A lookup with an unknown id makes the record and marks the save as changed; use HasLevelData or
// TryGetLevelData to look without creating. The list is a deque, so appending leaves references to
// the other records valid.
LevelData& LocalDataCustom::GetLevelData(int levelId) {
  LevelData* found = nullptr;
  if (TryGetLevelData(levelId, found)) return *found;
  levelDatas.emplace_back(levelId);
  DataManager::MarkDataChange();
  return levelDatas.back();
}

bool LocalDataCustom::HasLevelData(int levelId) const {
  for (const LevelData& level : levelDatas) {
    if (level.levelId == levelId) return true;
  }
  return false;
}

// The pointer leads into levelDatas itself, so changes through it are changes to the save. On a
// miss it is set to null, whatever it held before.
bool LocalDataCustom::TryGetLevelData(int levelId, LevelData*& levelData) {
  for (LevelData& level : levelDatas) {
    if (level.levelId == levelId) {
      levelData = &level;
      return true;
    }
  }
  levelData = nullptr;
  return false;
}

// Appends without looking for the id. The lookups search from the front, so with two records of
// one id they would go on finding the older one.
LevelData& LocalDataCustom::CreateLevelData(int levelId) {
  levelDatas.emplace_back(levelId);
  DataManager::MarkDataChange();
  return levelDatas.back();
}

void LocalDataCustom::ResetLevelData(int levelId) {
  LevelData* level = nullptr;
  // Assigned in place, so references to the map's record stay valid, but those to its product
  // lines do not. An unknown id creates nothing.
  if (TryGetLevelData(levelId, level)) *level = LevelData(levelId);
  // The merchandise upgrades and the booster belong to the whole game, yet a map reset takes them
  // back too. InitData below refills the emptied list; gems and other maps stay.
  upgradeMerchandiseDatas.clear();
  boosterTime = 0;
  InitData();
  DataManager::MarkDataChange();
}

void LocalDataCustom::NextMap() {
  mapCurrentId += 1;
  // The next map may have a record already (a map jumped to and left earlier): its progress
  // stays and no second record of the id is made.
  GetLevelData(mapCurrentId);
}

std::string LocalDataCustom::GetDiamond() const {
  char buffer[32];
  // Gives the shortest text that reads back as the same float, independent of the locale: 12.5
  // becomes "12.5". The buffer is large enough for any float.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, diamond);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void LocalDataCustom::AddDiamond(float diamondAdd) {
  diamond += diamondAdd;
  // Gems share the gold event, so its listeners have to refresh both balances.
  DataEvents::RaiseGoldChange();
  // Marked before the write, because a successful write clears the flag; the other way round the
  // autosave would write the same data again.
  DataManager::MarkDataChange();
  DataManager::SaveIfLoaded();
}

// Nothing here stops at zero: taking 5 from a balance of 3 leaves -2, so the caller checks the
// balance first.
void LocalDataCustom::SubtractDiamond(float diamondSubtract) {
  AddDiamond(-diamondSubtract);
}

int LocalDataCustom::GetNextUpgradeMerchandise() const {
  for (size_t i = 0; i < upgradeMerchandiseDatas.size(); ++i) {
    if (upgradeMerchandiseDatas[i].level == 0) return static_cast<int>(i);
  }
  return -1;
}

void LocalDataCustom::Booster() {
  double now = TimeUtils::GetTotalMilliseaconds();
  // A running booster is extended from its end, an expired one starts from now. At a rate of 1,
  // two minutes left become seven.
  double start = boosterTime != 0 && boosterTime >= now ? boosterTime : now;
  boosterTime = start + GetBoosterDuration();
}

// The end millisecond still counts as running, and Booster uses the same limit when it decides
// whether to extend.
bool LocalDataCustom::IsBooster() const {
  return boosterTime >= TimeUtils::GetTotalMilliseaconds();
}

float LocalDataCustom::GetBoosterDuration() const {
  // Five minutes times the upgrade rate, in milliseconds: 300000 at a rate of 1, 450000 at 1.5.
  return static_cast<float>(kAdBoosterMinutes * 60000.0 *
                            GetMerchandiseRate(UpgradeMerchandiseType::AD_BOOSTER_DURATION));
}

float LocalDataCustom::GetBoosterEffect() const {
  return GetMerchandiseRate(UpgradeMerchandiseType::AD_BOOSTER_EFFECT);
}

std::string LocalDataCustom::GetBoosterTime() const {
  return TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(boosterTime -
                                                           TimeUtils::GetTotalMilliseaconds());
}

void to_json(SaveJsonValue& j, const LocalDataCustom& v) {
  // Keys are added one by one in the order they appear in the file.
  j = SaveJsonValue::object();
  j["levelDatas"] = v.levelDatas;
  j["upgradeMerchandiseDatas"] = v.upgradeMerchandiseDatas;
  j["settingData"] = v.settingData;
  j["logData"] = v.logData;
  j["dailyRewardData"] = v.dailyRewardData;
  j["buffGlobalData"] = v.buffGlobalData;
  j["piggyBankData"] = v.piggyBankData;
  j["shopData"] = v.shopData;
  j["offlineData"] = v.offlineData;
  j["tutorialFreeData"] = v.tutorialFreeData;
  j["customPartTimeData"] = v.customPartTimeData;
  j["fireBaseData"] = v.fireBaseData;
  j["mapGroupThemeData"] = v.mapGroupThemeData;
  j["mapCurrentId"] = v.mapCurrentId;
  j["boosterTime"] = SaveJson::Double(v.boosterTime);
  j["diamond"] = SaveJson::Float(v.diamond);
}

void from_json(const SaveJsonValue& j, LocalDataCustom& v) {
  // Map records are read by their levelId key, unlike the plain lists below. Lists that come out
  // short are completed by InitData, not here.
  SaveJson::ReadKeyed(j, "levelDatas", "levelId", &LevelData::levelId, v.levelDatas);
  SaveJson::Read(j, "upgradeMerchandiseDatas", v.upgradeMerchandiseDatas);
  SaveJson::Read(j, "settingData", v.settingData);
  SaveJson::Read(j, "logData", v.logData);
  SaveJson::Read(j, "dailyRewardData", v.dailyRewardData);
  SaveJson::Read(j, "buffGlobalData", v.buffGlobalData);
  SaveJson::Read(j, "piggyBankData", v.piggyBankData);
  SaveJson::Read(j, "shopData", v.shopData);
  SaveJson::Read(j, "offlineData", v.offlineData);
  SaveJson::Read(j, "tutorialFreeData", v.tutorialFreeData);
  SaveJson::Read(j, "customPartTimeData", v.customPartTimeData);
  SaveJson::Read(j, "fireBaseData", v.fireBaseData);
  SaveJson::Read(j, "mapGroupThemeData", v.mapGroupThemeData);
  SaveJson::Read(j, "mapCurrentId", v.mapCurrentId);
  SaveJson::Read(j, "boosterTime", v.boosterTime);
  SaveJson::Read(j, "diamond", v.diamond);
}
