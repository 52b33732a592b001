// The player data records: defaults, completion of older files, bookkeeping operations, and
// that every field survives the file.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "data/json_tool.h"
#include "data/local_data_custom.h"
#include "platform/clock.h"
#include "scenes/reset_game_state.h"

namespace {

using std::chrono::hours;

// Runs each test on a manual clock, because a new save records the current day in its shop data.
// The clock must be installed before any save is built, and ResetGameState clears up after each
// test.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 2024-03-01 12:00 UTC: day 61 of the year.
    clock_ = std::make_shared<platform::ManualClock>(
        platform::Clock::TimePoint(std::chrono::seconds(1709294400)));
    platform::Clock::Set(clock_);
  }
  void TearDown() override { ResetGameState(); }

  // The first-run path: defaults first, then the completion that loaded saves also go through.
  // Tests about older or hand-filled saves call InitData alone.
  static LocalDataCustom NewSave() {
    LocalDataCustom data;
    data.SetupDefault();
    data.InitData();
    return data;
  }

  // Kept here as well as handed to platform::Clock, so that a test can move time on in the middle.
  std::shared_ptr<platform::ManualClock> clock_;
};

// Every field away from its default, so a field lost or swapped on the way shows.
LocalDataCustom FilledSave() {
  // InitData has to come first: it brings the fixed lists to full length, and the indexed writes
  // further down, such as upgradeMerchandiseDatas[4], need those entries to exist.
  LocalDataCustom d;
  d.InitData();
  // Two maps whose values partly depend on the id, so that records swapped or merged on the way
  // also show.
  for (int id : {3, 9}) {
    LevelData& l = d.CreateLevelData(id);
    l.isBuildDone = true;
    l.isFirstStart = false;
    l.tutorialStage = id + 1;
    l.logLevelData.time = 1234.5 + id;
    l.alienGiftData = {id, id + 1, id + 2};
    // The fractions used for times are sums of powers of two that a double holds exactly at this
    // size. Rounding to whole milliseconds, or printing too few digits, would therefore break the
    // comparison.
    l.marketingData = {5, 63900000000000.25, 63900000600000.75};
    l.battlePassData = {true, id == 9};
    l.staffUnboxs = {0, 2};
    // Upgrade 1 is listed twice on purpose: the piggy bank recount in
    // OlderFileIsCompletedAndKeepsWhatItHad counts entries, not distinct ids.
    l.upgradeUnlocks = {1, 1, 7};
    l.orderPosGroupUnboxs = {4};
    ProductMachineData& line = l.GetProductMachineData(21);
    line.level = 2;
    line.exp = 37;
    line.machineUnboxs = {1, 5};
    l.GetProductMachineData(22);
    l.gold.SetupData({999, 12, 3});
  }
  d.upgradeMerchandiseDatas[4].level = 6;
  d.settingData.settings[1].isEnable = false;
  d.settingData.languageSelected = LanguageType::VIETNAMESE;
  d.logData.adsRewardCount = 17;
  d.dailyRewardData.currentDay = 200;
  d.dailyRewardData.dayRewardDatas[2] = {true, true};
  d.buffGlobalData.buffDatas[1] = {BuffType::GOLD_BOOSTER_X5, 5.f, 63900000000000.5};
  d.buffGlobalData.buffDatas[0].buffRate = 1.25f;
  d.piggyBankData = {330, true};
  d.shopData.currentDayData = 59;
  d.shopData.buttonShopDatas[2] = {ButtonType::ADS_X5_REVENUE, 3, true};
  d.offlineData = {63899999999999.875, 17.3f};
  d.tutorialFreeData = {true, true};
  d.customPartTimeData = {300, 600, CustomBuffType::ALL};
  d.fireBaseData.isFetchDataRemote = true;
  d.mapGroupThemeData.SetSelectTheme(ThemeType::THEME_JAPAN);
  d.mapCurrentId = 9;
  d.boosterTime = 63900000300000.125;
  d.diamond = 1234.56f;
  return d;
}

TEST_F(RecordsTest, EveryRecordRoundTripsThroughTheText) {
  LocalDataCustom filled = FilledSave();
  std::string text = JsonTool::SerializeObject(filled);
  LocalDataCustom back = JsonTool::DeserializeObject<LocalDataCustom>(text);
  EXPECT_TRUE(back == filled);
  // Reading and writing again must give identical text, so repeated saves do not drift.
  EXPECT_EQ(JsonTool::SerializeObject(back), text);

  // Fields appear in declaration order, under the names the file format fixes.
  SaveJsonValue j = JsonTool::Parse(text);
  // This relies on SaveJsonValue listing keys in file order. A container that sorted them would
  // start with boosterTime here and with alienGiftData in the level record.
  std::vector<std::string> keys;
  for (auto& [key, value] : j.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "levelDatas", "upgradeMerchandiseDatas", "settingData", "logData",
                      "dailyRewardData", "buffGlobalData", "piggyBankData", "shopData",
                      "offlineData", "tutorialFreeData", "customPartTimeData", "fireBaseData",
                      "mapGroupThemeData", "mapCurrentId", "boosterTime", "diamond"}));
  keys.clear();
  for (auto& [key, value] : j["levelDatas"][0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "levelId", "isBuildDone", "isFirstStart", "tutorialStage", "logLevelData",
                      "alienGiftData", "marketingData", "battlePassData", "staffUnboxs",
                      "upgradeUnlocks", "orderPosGroupUnboxs", "productMachineDatas", "gold"}));
  EXPECT_EQ(j["levelDatas"][0]["gold"], SaveJsonValue::parse(R"({"listData":[999.0,12.0,3.0]})"));
}

TEST_F(RecordsTest, NewSaveHoldsTheFirstRunDefaults) {
  LocalDataCustom d = NewSave();
  // Sizes are asserted rather than expected wherever entries are indexed afterwards, since going
  // on with a short list would read past its end.
  ASSERT_EQ(d.upgradeMerchandiseDatas.size(), 9u);
  for (auto& m : d.upgradeMerchandiseDatas) EXPECT_EQ(m.level, 0);
  ASSERT_EQ(d.settingData.settings.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(d.settingData.settings[i].isEnable);
    // The position in the list matches the enum value, and the buffs below follow the same rule.
    EXPECT_EQ(d.settingData.settings[i].settingType, static_cast<SettingType>(i));
  }
  EXPECT_EQ(d.settingData.languageSelected, LanguageType::NONE);
  EXPECT_EQ(d.dailyRewardData.currentDay, -1);
  EXPECT_EQ(d.dailyRewardData.dayRewardDatas.size(), 7u);
  ASSERT_EQ(d.buffGlobalData.buffDatas.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const BuffData& b = d.buffGlobalData.buffDatas[i];
    EXPECT_EQ(b.buffType, static_cast<BuffType>(i));
    EXPECT_EQ(b.buffRate, 1.f);
    EXPECT_EQ(b.buffTime, 0.0);
    EXPECT_FALSE(b.HasBuff());
  }
  ASSERT_EQ(d.shopData.buttonShopDatas.size(), 3u);
  EXPECT_EQ(d.shopData.buttonShopDatas[0].buttonType, ButtonType::ADS_GET_GEM);
  EXPECT_EQ(d.shopData.buttonShopDatas[2].buttonType, ButtonType::ADS_X5_REVENUE);
  // 31 days of January, 29 of February in a leap year, and the first of March make 61.
  EXPECT_EQ(d.shopData.currentDayData, 61);
  EXPECT_EQ(d.customPartTimeData.customBuffType, CustomBuffType::NONE);
  ASSERT_EQ(d.mapGroupThemeData.ThemeCount(), 3);
  EXPECT_EQ(d.mapGroupThemeData.GetThemeData(0).themeType, ThemeType::THEME_OUR_TOWN);
  EXPECT_EQ(d.mapGroupThemeData.GetThemeData(1).themeType, ThemeType::THEME_JAPAN);
  EXPECT_EQ(d.mapGroupThemeData.GetThemeData(2).themeType, ThemeType::THEME_NORWAY);
  EXPECT_FALSE(d.mapGroupThemeData.IsSelectTheme());
  EXPECT_EQ(d.mapCurrentId, 0);
  EXPECT_EQ(d.diamond, 0.f);
  EXPECT_TRUE(d.levelDatas.empty());
  EXPECT_FALSE(d.IsBooster());
  EXPECT_EQ(d.GetNextUpgradeMerchandise(), 0);
}

TEST_F(RecordsTest, OlderFileIsCompletedAndKeepsWhatItHad) {
  LocalDataCustom filled = FilledSave();
  // The damage is done on the parsed tree rather than on the record, because a record cannot lack
  // a field the way an older file can.
  SaveJsonValue j = JsonTool::Parse(JsonTool::SerializeObject(filled));
  j.erase("fireBaseData");
  j.erase("piggyBankData");
  j["upgradeMerchandiseDatas"] = SaveJsonValue::parse(R"([{"level":3},{"level":1}])");
  // Only the first buff is left. Its rate of 1.25 must survive while the two missing ones are
  // added behind it with their own types.
  j["buffGlobalData"]["buffDatas"] = SaveJsonValue::array({j["buffGlobalData"]["buffDatas"][0]});
  j["settingData"]["settings"].erase(2);
  j["dailyRewardData"]["dayRewardDatas"] = SaveJsonValue::array();
  // Removes the first button, not the last, so topping the list up by length alone would not bring
  // ADS_GET_GEM back. The missing entry has to be found by its type.
  j["shopData"]["buttonShopDatas"].erase(0);
  j["levelDatas"][0].erase("battlePassData");
  // An explicit null is read like a missing field and gives the default record, whereas a value of
  // the wrong type is an error, as the next test shows.
  j["levelDatas"][0]["marketingData"] = nullptr;
  // A key that no record knows must not stop the load.
  j["unknownField"] = 5;

  LocalDataCustom d = JsonTool::DeserializeObject<LocalDataCustom>(j.dump());
  d.InitData();

  ASSERT_EQ(d.upgradeMerchandiseDatas.size(), 9u);
  EXPECT_EQ(d.upgradeMerchandiseDatas[0].level, 3);
  EXPECT_EQ(d.upgradeMerchandiseDatas[1].level, 1);
  EXPECT_EQ(d.upgradeMerchandiseDatas[8].level, 0);
  EXPECT_FALSE(d.fireBaseData.isFetchDataRemote);
  ASSERT_EQ(d.buffGlobalData.buffDatas.size(), 3u);
  EXPECT_EQ(d.buffGlobalData.buffDatas[0].buffRate, 1.25f);
  EXPECT_EQ(d.buffGlobalData.buffDatas[2].buffType, BuffType::GOLD_BOOSTER_X2);
  EXPECT_EQ(d.settingData.settings.size(), 3u);
  EXPECT_FALSE(d.settingData.settings[1].isEnable);
  EXPECT_EQ(d.dailyRewardData.dayRewardDatas.size(), 7u);
  EXPECT_NE(d.shopData.GetButtonShopData(ButtonType::ADS_GET_GEM), nullptr);
  EXPECT_EQ(d.levelDatas[0].battlePassData, BattlePassData{});
  EXPECT_EQ(d.levelDatas[0].marketingData.productType, -1);
  // A missing piggy bank record gets its one-time recount: maps above level id 1 only.
  EXPECT_EQ(d.piggyBankData.diamondReward, 60);

  // Untouched by the completion.
  LevelData expectedFirst = filled.levelDatas[0];
  // Starts from the full original and resets just the two fields damaged above, so a change to any
  // other field of the map fails the comparison.
  expectedFirst.battlePassData = {};
  expectedFirst.marketingData = {};
  EXPECT_EQ(d.levelDatas[0], expectedFirst);
  EXPECT_EQ(d.levelDatas[1], filled.levelDatas[1]);
  EXPECT_EQ(d.offlineData, filled.offlineData);
  EXPECT_EQ(d.mapGroupThemeData, filled.mapGroupThemeData);
  EXPECT_EQ(d.diamond, filled.diamond);
  EXPECT_EQ(d.boosterTime, filled.boosterTime);
}

TEST_F(RecordsTest, WrongTypeDeepInsideNamesItsPath) {
  SaveJsonValue j = JsonTool::Parse(JsonTool::SerializeObject(FilledSave()));
  struct Case {
    std::function<void(SaveJsonValue&)> damage;
    std::string field;
  };
  // The path names the innermost value that is wrong: a list entry by its index, or the container
  // itself when that has the wrong type, as with gold set to 5. The numbers are out of range
  // rather than malformed: 4294967296 is 2^32, one more than 32 bits can hold, and 1.5e300 is a
  // valid double far above the largest float. Nothing is converted quietly either: 1 is no bool,
  // 1.5 no int and "12" no number.
  std::vector<Case> cases = {
      {[](SaveJsonValue& v) { v["levelDatas"][1]["productMachineDatas"][0]["exp"] = "12"; },
       "levelDatas[1].productMachineDatas[0].exp"},
      {[](SaveJsonValue& v) { v["levelDatas"][0]["gold"]["listData"][1] = true; },
       "levelDatas[0].gold.listData[1]"},
      {[](SaveJsonValue& v) { v["levelDatas"][0]["gold"] = 5; }, "levelDatas[0].gold"},
      {[](SaveJsonValue& v) { v["mapCurrentId"] = 4294967296; }, "mapCurrentId"},
      {[](SaveJsonValue& v) { v["diamond"] = 1.5e300; }, "diamond"},
      {[](SaveJsonValue& v) { v["settingData"] = SaveJsonValue::array(); }, "settingData"},
      {[](SaveJsonValue& v) { v["levelDatas"][0]["isFirstStart"] = 1; },
       "levelDatas[0].isFirstStart"},
      {[](SaveJsonValue& v) { v["levelDatas"][0]["tutorialStage"] = 1.5; },
       "levelDatas[0].tutorialStage"},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy, so the reported path can come only from that one change.
    SaveJsonValue damaged = j;
    c.damage(damaged);
    try {
      JsonTool::DeserializeObject<LocalDataCustom>(damaged.dump());
      // Reached only when the damaged text loads without throwing.
      ADD_FAILURE() << c.field << " loaded";
    } catch (const SaveDataError& e) {
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
}

TEST_F(RecordsTest, PerMapRecords) {
  LocalDataCustom d = NewSave();
  // The first lookup of an unknown id creates its record and the second returns the same one.
  // HasLevelData and TryGetLevelData only look, so map 5 is still absent afterwards.
  LevelData& first = d.GetLevelData(4);
  EXPECT_EQ(&d.GetLevelData(4), &first);
  EXPECT_EQ(d.levelDatas.size(), 1u);
  EXPECT_TRUE(d.HasLevelData(4));
  LevelData* found = nullptr;
  EXPECT_FALSE(d.TryGetLevelData(5, found));
  EXPECT_EQ(found, nullptr);

  // A reference held into the list survives maps added later.
  d.mapCurrentId = 6;
  // Goes from map 6 to 56 and creates records 7 to 56: 50 new ones plus map 4 make 51. The
  // reference taken above is used again below, so the list must not move its elements when it
  // grows.
  for (int i = 0; i < 50; ++i) d.NextMap();
  EXPECT_EQ(d.mapCurrentId, 56);
  EXPECT_TRUE(d.HasLevelData(7));
  EXPECT_EQ(first.levelId, 4);
  EXPECT_EQ(d.levelDatas.size(), 51u);

  // Moving on to a map that has its record keeps that record and its progress.
  d.mapCurrentId = 3;
  first.gold.SetupData(120);
  // From map 3 this arrives at map 4, which already has a record, so the count stays at 51.
  d.NextMap();
  EXPECT_EQ(d.mapCurrentId, 4);
  EXPECT_EQ(d.levelDatas.size(), 51u);
  EXPECT_EQ(d.GetLevelData(4).gold, Number().SetupData(120));

  // A duplicate made by CreateLevelData loses to the first record of its id.
  d.CreateLevelData(4).tutorialStage = 9;
  EXPECT_EQ(d.GetLevelData(4).tutorialStage, 0);

  first.tutorialStage = 3;
  first.UnlockUpgrade(1);
  d.upgradeMerchandiseDatas[2].level = 4;
  d.boosterTime = 1e14;
  // Besides the map's own record, this clears two values that belong to the whole save: the
  // merchandise levels and the booster time. Map 4 was created first, so its record is at index 0.
  d.ResetLevelData(4);
  EXPECT_EQ(d.levelDatas[0], LevelData(4));
  EXPECT_EQ(d.upgradeMerchandiseDatas, std::vector<UpgradeMerchandiseData>(9));
  EXPECT_EQ(d.boosterTime, 0.0);
}

TEST_F(RecordsTest, LevelDataBookkeeping) {
  LevelData l(12);
  EXPECT_TRUE(l.IsFirstStart());
  EXPECT_EQ(l.TutorialStage(), 0);
  EXPECT_EQ(l.MarketingData().productType, -1);
  EXPECT_EQ(l.Gold(), Number());

  l.UnlockUpgrade(3);
  l.UnlockUpgrade(3);
  EXPECT_TRUE(l.IsUnlockUpgrade(3));
  EXPECT_FALSE(l.IsUnlockUpgrade(2));
  // Unlocking upgrade 3 twice leaves two entries; the list does not remove repeats, and its size
  // counts them.
  EXPECT_EQ(l.GetUnlockUpgradeSize(), 2);
  l.UnboxStaff(1);
  l.UnboxGroup(5);
  EXPECT_TRUE(l.IsStaffUnbox(1));
  EXPECT_TRUE(l.IsOrderPosGroupUnbox(5));
  // Staff and seat groups are kept in separate lists, so staff 1 does not make group 1 unboxed.
  EXPECT_FALSE(l.IsOrderPosGroupUnbox(1));

  ProductMachineData& line = l.GetProductMachineData(6);
  // A line created by its first lookup starts at level -1, which keeps it apart from a line at
  // level 0.
  EXPECT_EQ(line.Level(), -1);
  EXPECT_EQ(line.Exp(), 1);
  ProductMachineData& other = l.GetProductMachineData(7);
  EXPECT_EQ(&l.GetProductMachineData(6), &line);  // still the same record after another append
  EXPECT_NE(&other, &line);
  EXPECT_EQ(l.productMachineDatas.size(), 2u);
  line.AddUnbox(2);
  EXPECT_TRUE(line.IsUnbox(2));

  l.gold.SetupData(250);
  l.SubtractGold(Number().SetupData(1000));
  // 250 - 1000 stops at zero instead of going negative, and the result equals a default Number.
  EXPECT_EQ(l.gold, Number());
}

TEST_F(RecordsTest, ThemeOrderAndMerchandise) {
  LocalDataCustom d = NewSave();
  // The chosen theme moves to the front and the others keep their order: town, Japan, Norway
  // becomes Norway, town, Japan.
  d.mapGroupThemeData.SetSelectTheme(ThemeType::THEME_NORWAY);
  EXPECT_TRUE(d.mapGroupThemeData.IsSelectTheme());
  std::vector<ThemeType> order;
  for (auto& t : d.mapGroupThemeData.themeDatas) order.push_back(t.themeType);
  EXPECT_EQ(order, (std::vector<ThemeType>{ThemeType::THEME_NORWAY, ThemeType::THEME_OUR_TOWN,
                                           ThemeType::THEME_JAPAN}));
  EXPECT_EQ(d.mapGroupThemeData.IndexOf(ThemeType::THEME_JAPAN), 2);

  int levels[] = {1, 1, 0, 2, 1, 1, 1, 1, 1};
  for (int i = 0; i < 9; ++i) d.upgradeMerchandiseDatas[i].level = levels[i];
  // Index 2 is the only one still at level 0. Once it is raised the answer is -1, although index 3
  // is a level ahead of the rest, and an empty list gives -1 as well.
  EXPECT_EQ(d.GetNextUpgradeMerchandise(), 2);
  d.upgradeMerchandiseDatas[2].level = 1;
  EXPECT_EQ(d.GetNextUpgradeMerchandise(), -1);
  d.upgradeMerchandiseDatas.clear();
  EXPECT_EQ(d.GetNextUpgradeMerchandise(), -1);
}

TEST_F(RecordsTest, PiggyBankRecountRunsOncePerSave) {
  LocalDataCustom d;
  // Unlock counts for maps 0 to 3. The recount leaves out maps 0 and 1, so 3 + 4 entries at 10
  // each give 70. The maps are filled before InitData because that call does the counting.
  int unlocked[] = {5, 5, 3, 4};
  for (int id = 0; id < 4; ++id) {
    LevelData& l = d.CreateLevelData(id);
    for (int k = 0; k < unlocked[id]; ++k) l.UnlockUpgrade(k);
  }
  d.InitData();
  EXPECT_EQ(d.piggyBankData.diamondReward, 70);
  // With this extra unlock a second recount would give 80. Staying at 70 after a reload means that
  // the mark of a finished recount has to travel with the file.
  d.GetLevelData(3).UnlockUpgrade(9);
  LocalDataCustom reloaded =
      JsonTool::DeserializeObject<LocalDataCustom>(JsonTool::SerializeObject(d));
  reloaded.InitData();
  EXPECT_EQ(reloaded.piggyBankData.diamondReward, 70);
}

TEST_F(RecordsTest, ShopCountersStartAgainOnANewLocalDay) {
  LocalDataCustom d = NewSave();
  for (auto& b : d.shopData.buttonShopDatas) {
    b.claimCount = 2;
    b.isClaimFirstTime = true;
  }
  d.shopData.UpdateData();  // same day: nothing
  EXPECT_EQ(d.shopData.GetButtonShopData(ButtonType::ADS_SPEED)->claimCount, 2);

  // From 12:00 to 01:00 UTC on the next date, which is day 62.
  clock_->Advance(hours(13));  // past midnight
  d.shopData.UpdateData();
  EXPECT_EQ(d.shopData.currentDayData, 62);
  ButtonShopData* gem = d.shopData.GetButtonShopData(ButtonType::ADS_GET_GEM);
  EXPECT_EQ(gem->claimCount, 0);
  EXPECT_FALSE(gem->isClaimFirstTime);
  EXPECT_EQ(d.shopData.GetButtonShopData(ButtonType::ADS_SPEED)->claimCount, 0);
  EXPECT_EQ(d.shopData.GetButtonShopData(ButtonType::ADS_X5_REVENUE)->claimCount, 0);
  // A new day sets every button's count to 0, but the first-claim mark is cleared for ADS_GET_GEM
  // and kept for ADS_X5_REVENUE.
  EXPECT_TRUE(d.shopData.GetButtonShopData(ButtonType::ADS_X5_REVENUE)->isClaimFirstTime);
  EXPECT_EQ(d.shopData.GetButtonShopData(ButtonType::NONE), nullptr);
}

TEST_F(RecordsTest, GemBalanceText) {
  LocalDataCustom d;
  // The text has no trailing zeros, and 0.1f must be formatted as a float: widened to double with
  // full digits it would read 0.10000000149.
  for (auto [gems, text] : std::vector<std::pair<float, std::string>>{
           {0.f, "0"}, {12.5f, "12.5"}, {100.f, "100"}, {0.1f, "0.1"}}) {
    d.diamond = gems;
    EXPECT_EQ(d.GetDiamond(), text);
  }
}

}  // namespace
