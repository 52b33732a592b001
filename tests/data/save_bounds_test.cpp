// Saves that hold more than the game could have written: bounded on reading, trimmed to the
// catalogue's maps and layouts, and never written back larger than the reader accepts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/data_manager.h"
#include "data/save_store_fixture.h"

namespace {

using KVR::BinaryData::BinaryDataManager;
using save_testing::ReadBytes;
using save_testing::SaveStoreTest;
using save_testing::WriteBytes;

std::string Records(int count, const std::function<std::string(int)>& record) {
  std::string list;
  list.reserve(static_cast<size_t>(count) * 24);
  for (int i = 0; i < count; ++i) {
    if (i) list += ',';
    list += record(i);
  }
  return list;
}

// A catalogue of 21 maps (level ids 0 to 20), each with lines 1 and 2, staff 10 and 11, two
// seat groups and three upgrades.
LevelBoundsSource TwentyOneMaps() {
  return [] {
    std::map<int, LevelBounds> maps;
    for (int id = 0; id < 21; ++id) maps[id] = {{1, 2}, {10, 11}, 2, 3};
    return std::optional(maps);
  };
}

class SaveBoundsTest : public SaveStoreTest {
 protected:
  void TearDown() override {
    LocalDataCustom::SetLevelBounds({});
    SaveStoreTest::TearDown();
  }
  void WriteSave(const std::string& text) {
    WriteBytes(SavePath(), BinaryDataManager::Encode({text}));
  }
};

TEST_F(SaveBoundsTest, TwoHundredThousandLevelRecordsLoadBoundedAndWriteBackSmall) {
  struct Case {
    const char* name;
    std::function<std::string(int)> record;
    bool catalogue;
    size_t records;  // after the load
  };
  const Case cases[] = {
      {"empty records (all level 0)", [](int) { return std::string("{}"); }, false, 1},
      {"empty records, with the catalogue", [](int) { return std::string("{}"); }, true, 1},
      {"distinct level ids", [](int i) { return "{\"levelId\":" + std::to_string(i) + "}"; }, false,
       SaveJson::kMaxListLength},
      {"distinct level ids, with the catalogue",
       [](int i) { return "{\"levelId\":" + std::to_string(i) + "}"; }, true, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save_testing::TempFolder folder;
    UseFolder(folder.path());
    log_.clear();
    LocalDataCustom::SetLevelBounds(c.catalogue ? TwentyOneMaps() : LevelBoundsSource{});
    WriteSave("{\"levelDatas\":[" + Records(200'000, c.record) + "],\"diamond\":9}");
    const auto read = std::filesystem::file_size(SavePath());

    EXPECT_EQ(Data().levelDatas.size(), c.records);
    EXPECT_EQ(Data().diamond, 9.f);
    EXPECT_TRUE(LogContains("levelDatas: left out") || LogContains("levelDatas: kept"));
    DataManager::Instance().SaveLocalData();
    const auto written = std::filesystem::file_size(SavePath());
    EXPECT_LE(written, BinaryDataManager::kMaxFileBytes);
    if (c.records < 100) {
      EXPECT_LT(written, read / 10);
    }
    EXPECT_EQ(OnDisk().levelDatas.size(), c.records);
    DataManager::ResetInstance();
  }
}

// Lookups take a level id's first record, so that one holds everything the player has seen.
TEST_F(SaveBoundsTest, ARepeatedLevelIdKeepsTheFirstRecord) {
  WriteSave(R"({"levelDatas":[{"levelId":3,"gold":{"listData":[100]}},{"levelId":1},)"
            R"({"levelId":3,"isBuildDone":true,"gold":{"listData":[999]}}]})");
  LocalDataCustom& d = Data();
  ASSERT_EQ(d.levelDatas.size(), 2u);
  EXPECT_EQ(d.levelDatas[0].levelId, 3);
  EXPECT_EQ(d.levelDatas[0].gold, Number().SetupData(100));
  EXPECT_FALSE(d.levelDatas[0].isBuildDone);
  EXPECT_EQ(d.levelDatas[1].levelId, 1);
  EXPECT_TRUE(LogContains("left out 1 records whose levelId an earlier record has"));
}

TEST_F(SaveBoundsTest, EveryRecordIsTrimmedToItsMapsLayout) {
  LocalDataCustom::SetLevelBounds(TwentyOneMaps());
  WriteSave(R"({"levelDatas":[{"levelId":2,
      "productMachineDatas":[{"productType":1,"level":3,"machineUnboxs":[0,1,1]},
                             {"productType":5,"level":9},{"productType":2},
                             {"productType":1,"level":7}],
      "staffUnboxs":[10,99,10,11],"orderPosGroupUnboxs":[0,1,2,-1,1],
      "upgradeUnlocks":[0,3,2,2]},{"levelId":50,"isBuildDone":true},{"levelId":4}]})");
  LocalDataCustom& d = Data();
  ASSERT_EQ(d.levelDatas.size(), 2u);
  LevelData& level = d.levelDatas[0];
  ASSERT_EQ(level.productMachineDatas.size(), 2u);
  EXPECT_EQ(level.productMachineDatas[0].productType, 1);
  EXPECT_EQ(level.productMachineDatas[0].level, 3);  // the first record of the line
  EXPECT_EQ(level.productMachineDatas[0].machineUnboxs, (std::vector<int>{0, 1}));
  EXPECT_EQ(level.productMachineDatas[1].productType, 2);
  EXPECT_EQ(level.staffUnboxs, (std::vector<int>{10, 11}));
  EXPECT_EQ(level.orderPosGroupUnboxs, (std::vector<int>{0, 1}));
  EXPECT_EQ(level.upgradeUnlocks, (std::vector<int>{0, 2}));
  EXPECT_EQ(d.levelDatas[1].levelId, 4);
  EXPECT_TRUE(LogContains("map 2: left out 1 product lines the layout does not have"));
  EXPECT_TRUE(LogContains("the catalogue has no map for (50)"));
  // The trimmed save replaces the file at the next autosave.
  EXPECT_TRUE(DataManager::Instance().IsDataChange());

  // Without a catalogue (the catalogue does not load, or a tool reads the save) nothing is
  // dropped for not being in a layout.
  DataManager::ResetInstance();
  LocalDataCustom::SetLevelBounds([] { return std::optional<std::map<int, LevelBounds>>(); });
  WriteSave(R"({"levelDatas":[{"levelId":50,"staffUnboxs":[99]}]})");
  ASSERT_EQ(Data().levelDatas.size(), 1u);
  EXPECT_EQ(Data().levelDatas[0].staffUnboxs, (std::vector<int>{99}));
}

TEST_F(SaveBoundsTest, ASaveLargerThanTheReaderAcceptsIsNeverWritten) {
  Data().diamond = 3;
  DataManager::Instance().SaveLocalData();  // a good file on disk
  const std::string good = ReadBytes(SavePath());
  log_.clear();
  // More than any catalogue holds: the writer refuses rather than leave a file the next start
  // would set aside.
  for (int id = 0; id < 1000; ++id) {
    LevelData& level = Data().GetLevelData(id);
    for (int staff = 0; staff < 400; ++staff) level.UnboxStaff(staff);
  }
  DataManager::Instance().SaveLocalData();
  EXPECT_EQ(ReadBytes(SavePath()), good);
  EXPECT_TRUE(DataManager::Instance().IsDataChange());
  EXPECT_TRUE(LogContains("more than a save can be")) << (log_.empty() ? "" : log_.back().text);
  EXPECT_TRUE(LogContains("the last good file is kept"));
}

}  // namespace
