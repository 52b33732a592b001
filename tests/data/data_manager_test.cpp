// The store's life: first run, when it writes, older files, and damaged files.

#include "data/data_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/nrbf_stream.h"
#include "data/save_store_fixture.h"
#include "platform/application.h"
#include "platform/engine.h"

namespace {

using KVR::BinaryData::BinaryDataManager;
using save_testing::ReadBytes;
using save_testing::SaveStoreTest;
using save_testing::WriteBytes;

TEST_F(SaveStoreTest, FirstRunWritesTheDefaultsAndTheNextStartReadsThemBack) {
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  DataManager::Preload();
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(Data().upgradeMerchandiseDatas.size(), 9u);
  EXPECT_FALSE(DataManager::Instance().IsDataChange());

  Data().GetLevelData(0).gold.SetupData(1500);
  Data().mapGroupThemeData.SetSelectTheme(ThemeType::THEME_JAPAN);
  DataManager::Instance().SaveLocalData();
  // This has to be a copy: the restart drops the store that Data() refers to, and the comparison
  // needs the values from before it.
  LocalDataCustom before = Data();

  Restart();
  EXPECT_TRUE(Data() == before);
  EXPECT_EQ(Data().GetLevelData(0).gold, Number().SetupData(1500));
}

// The steps add up to 4.9 s and then 5.1 s, just either side of the five-second period, so the
// write is pinned to the period's end and not to the moment of the change.
TEST_F(SaveStoreTest, AutosaveWritesChangesWithinFiveSecondsOncePerBurst) {
  DataManager& store = DataManager::Instance();
  store.LocalData().mapCurrentId = 3;
  store.isDataChange = true;
  StepSeconds(4.9);
  EXPECT_EQ(store.WriteCount(), 0);
  // The file still has the old map although memory already holds 3.
  EXPECT_EQ(OnDisk().mapCurrentId, 0);
  StepSeconds(0.2);
  EXPECT_EQ(store.WriteCount(), 1);
  EXPECT_EQ(OnDisk().mapCurrentId, 3);
  EXPECT_FALSE(store.IsDataChange());

  // Two changes inside one period: one write. The autosave goes on across a scene load.
  platform::Engine::Instance().scenes().Register("Other", [](platform::Scene&) {});
  platform::Engine::Instance().scenes().LoadScene("Other");
  // By the end of this part 4.9 + 0.2 + 1 + 4.5 = 10.6 s have been stepped, so just one more
  // period has ended and both changes to level 1 share the second write.
  store.LocalData().GetLevelData(1).UnlockUpgrade(2);  // marks the data changed
  StepSeconds(1);
  store.LocalData().GetLevelData(1).GetProductMachineData(4).SetExp(7);
  StepSeconds(4.5);
  EXPECT_EQ(store.WriteCount(), 2);
  EXPECT_EQ(OnDisk().GetLevelData(1).GetProductMachineData(4).exp, 7);

  // Nothing changed: nothing written.
  StepSeconds(20);
  // Twenty seconds cover several periods, so a count that stays at 2 shows that the autosave skips
  // the write while the change flag is clear.
  EXPECT_EQ(store.WriteCount(), 2);
}

TEST_F(SaveStoreTest, GemChangesAreWrittenAtOnceAndListenersSeeTheNewBalance) {
  DataManager& store = DataManager::Instance();
  std::vector<float> seen;
  // The listener asks the store for the balance instead of being handed it, so the values it
  // collects prove that the balance is updated before the event is raised.
  auto listener = Listener<>::Bind(
      this, 1, [&] { seen.push_back(DataManager::Instance().LocalData().Diamond()); });
  // Gem changes are announced on the same GOLD_CHANGE channel.
  GameManager::Instance().RegisterEvent(EventNameType::GOLD_CHANGE, listener);

  store.LocalData().AddDiamond(7);
  // No time is stepped between the change and this check, so the write cannot come from the
  // autosave.
  EXPECT_EQ(store.WriteCount(), 1);
  EXPECT_EQ(OnDisk().diamond, 7.f);
  store.LocalData().SubtractDiamond(2.5f);
  EXPECT_EQ(store.WriteCount(), 2);
  EXPECT_EQ(OnDisk().diamond, 4.5f);
  EXPECT_EQ(seen, (std::vector<float>{7.f, 4.5f}));
  // The channel outlives the test; a listener left on it would call into this finished frame.
  GameManager::Instance().RemoveEvent(EventNameType::GOLD_CHANGE, listener);
}

TEST_F(SaveStoreTest, PauseAndQuitAlwaysWrite) {
  DataManager& store = DataManager::Instance();
  ASSERT_FALSE(store.IsDataChange());
  platform::Application::Pause(true);
  // The flag was clear just before, so this write does not depend on a change having been marked.
  // Resuming, below, adds none.
  EXPECT_EQ(store.WriteCount(), 1);
  platform::Application::Pause(false);
  EXPECT_EQ(store.WriteCount(), 1);
  // The field is assigned directly and the flag is not set here, so finding 12.5 on disk shows
  // that quitting saves whatever is in memory.
  store.LocalData().offlineData.minOffline = 12.5f;
  platform::Engine::Instance().BroadcastQuit();
  EXPECT_EQ(store.WriteCount(), 2);
  EXPECT_EQ(OnDisk().offlineData.minOffline, 12.5f);
}

TEST_F(SaveStoreTest, TheStoreHooksOntoANewHostAfterAnEngineReset) {
  DataManager& store = DataManager::Instance();
  // The reset drops the engine but not the store, so the reference taken above stays valid. Both
  // routes to a write are then tried on the new engine: the pause message and the timed autosave.
  platform::Engine::Reset();
  EXPECT_EQ(&DataManager::Instance(), &store);
  platform::Application::Pause(true);
  EXPECT_EQ(store.WriteCount(), 1);
  store.isDataChange = true;
  StepSeconds(5.1);
  EXPECT_EQ(store.WriteCount(), 2);
}

TEST_F(SaveStoreTest, EveryWriteKeepsThePreviousFileAsTheBackup) {
  DataManager& store = DataManager::Instance();
  // Only one earlier version is kept: the second save moves the file with 1 to the backup and puts
  // 2 in its place. The exact folder listing also proves that no temporary file is left behind.
  store.LocalData().diamond = 1;
  store.SaveLocalData();
  store.LocalData().diamond = 2;
  store.SaveLocalData();
  EXPECT_EQ(OnDisk().diamond, 2.f);
  EXPECT_EQ(OnDisk(platform::Storage::BackupPathFor(SavePath())).diamond, 1.f);
  EXPECT_EQ(folder_.Files(), (std::vector<std::string>{"data.kvr", "data.kvr.bak"}));
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldFileAndTriesAgain) {
  DataManager& store = DataManager::Instance();
  // Read after the store is created, so there is already a save whose bytes can be compared.
  std::string before = ReadBytes(SavePath());
  // A folder with the temporary file's name prevents a file of that name from being created, and
  // the real save has not been touched by then.
  std::filesystem::create_directory(folder_.path() / "data.kvr.tmp");  // the write cannot start
  store.LocalData().diamond = 9;
  store.isDataChange = true;
  StepSeconds(5.1);
  EXPECT_EQ(ReadBytes(SavePath()), before);
  EXPECT_EQ(store.WriteCount(), 0);
  // The flag must survive the failure, since it is what makes the next period try again.
  EXPECT_TRUE(store.IsDataChange());
  EXPECT_TRUE(LogContains("cannot write the save"));

  std::filesystem::remove(folder_.path() / "data.kvr.tmp");
  // Nothing is changed or marked again: the retry comes from the flag left set, once the obstacle
  // is gone.
  StepSeconds(5);
  EXPECT_EQ(OnDisk().diamond, 9.f);
}

// Written by the platform's own serializer from an older version's data: no fireBaseData, two
// merchandise lines, one booster.
TEST_F(SaveStoreTest, PlatformWrittenOlderFileLoadsCompleted) {
  // The file must be in place before the first Data() call, because that call loads it.
  WriteBytes(SavePath(), save_testing::Fixture("platform_small.kvr"));
  LocalDataCustom& d = Data();
  EXPECT_EQ(CountLog(platform::LogLevel::Error), 0);
  EXPECT_EQ(d.mapCurrentId, 2);
  EXPECT_EQ(d.diamond, 12.5f);
  LevelData* level = nullptr;
  // A failed lookup has to end the test here, as the lines below use the pointer.
  ASSERT_TRUE(d.TryGetLevelData(2, level));
  EXPECT_EQ(level->gold, Number().SetupData({500, 3}));
  EXPECT_EQ(level->tutorialStage, 3);
  EXPECT_EQ(level->GetProductMachineData(3).exp, 12);
  // The size is asserted first because index 8 is read below. The file has two lines, so index 1
  // must keep its stored level 2 while index 8 is one that loading added, at level 0.
  ASSERT_EQ(d.upgradeMerchandiseDatas.size(), 9u);
  EXPECT_EQ(d.upgradeMerchandiseDatas[1].level, 2);
  EXPECT_EQ(d.upgradeMerchandiseDatas[8].level, 0);
  ASSERT_EQ(d.buffGlobalData.buffDatas.size(), 3u);
  EXPECT_EQ(d.buffGlobalData.buffDatas[0].buffRate, 1.25f);
  // A float cannot hold this value: at this size neighbouring floats are about four million apart,
  // so the half shows that the time is kept as a double throughout.
  EXPECT_EQ(d.buffGlobalData.buffDatas[0].buffTime, 63900000000000.5);
  EXPECT_EQ(d.mapGroupThemeData.ThemeCount(), 3);
  EXPECT_FALSE(d.fireBaseData.isFetchDataRemote);
}

// Ways a save file can be unreadable.
struct Damage {
  const char* name;
  // Gets the bytes of a valid save. The cases that cut or patch use them, and the others ignore
  // them and build their own.
  std::function<std::string(const std::string& good)> make;
  const char* problem;  // part of what the log says is wrong
};

// Wraps any text in a well-formed stream, so that the damage lies in the text alone and gets past
// the stream checks to the JSON ones.
std::string Envelope(const std::string& text) {
  return BinaryDataManager::Encode({text});
}

// Each case names the message it expects, so a file refused for the wrong reason fails the test
// too. The cut of a single byte matters because all the save's text is still there, yet the file
// must count as incomplete.
std::vector<Damage> Damages() {
  return {
      {"empty", [](const std::string&) { return std::string(); }, "empty"},
      {"cut short", [](const std::string& g) { return g.substr(0, g.size() / 2); }, "ends inside"},
      {"cut before the end record", [](const std::string& g) { return g.substr(0, g.size() - 1); },
       "ends inside"},
      {"random bytes",
       [](const std::string&) {
         // Computed rather than random bytes, 13, then 151 and so on, so every run sees the same
         // file.
         std::string s(300, '\0');
         for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 7919 + 13) % 251);
         return s;
       },
       "stream header"},
      {"another format", [](const std::string&) { return std::string("{\"diamond\": 5}"); },
       "stream header"},
      {"JSON that does not parse", [](const std::string&) { return Envelope("{\"diamond\": 5,"); },
       "not valid JSON"},
      {"wrong types", [](const std::string&) { return Envelope("{\"diamond\": \"many\"}"); },
       "field 'diamond'"},
      {"no record", [](const std::string&) { return Envelope("[]"); }, "not a record"},
      {"length beyond the file",
       [](const std::string& g) {
         std::string s = g.substr(0, 17 + 5);  // header, library record start
         // A string length is stored seven bits to a byte, lowest first, with the top bit meaning
         // that more follow. These five bytes give 28 ones and then 3 more, 2147483647, far beyond
         // the end of the file, so the length must be checked before it is used.
         s += "\xff\xff\xff\xff\x07";
         return s;
       },
       "ends inside"},
      {"another class",
       [](const std::string&) {
         return KVR::BinaryData::NrbfStream::WriteStringObject("Other", "Other.Record", "St", "{}");
       },
       "not a save record"},
      // Shapes whose parsed tree would be far larger (or slower to build) than any save's.
      {"more values than a save holds",
       [](const std::string&) {
         std::string list;
         // About 1.2 MB of text, but 600,000 values once parsed, over the limit of 500,000.
         for (int i = 0; i < 600'000; ++i) list += i ? ",0" : "0";
         return Envelope("{\"extra\": [" + list + "]}");
       },
       "more than 500000 values"},
      {"nested too deep",
       [](const std::string&) {
         // The brackets are balanced, so the text is valid JSON and only the depth limit can
         // refuse it.
         return Envelope("{\"extra\": " + std::string(100, '[') + std::string(100, ']') + "}");
       },
       "nested more than 64 deep"},
      {"a record with too many fields",
       [](const std::string&) {
         std::string fields;
         for (int i = 0; i < 300; ++i) fields += (i ? ",\"f" : "\"f") + std::to_string(i) + "\":0";
         return Envelope("{\"extra\": {" + fields + "}}");
       },
       "more than 256 fields"},
  };
}

TEST_F(SaveStoreTest, DamagedFilesAreKeptAndTheBackupOrANewGameLoads) {
  // Both values differ from a new game's 0, so the checks can tell the backup from a fresh start.
  LocalDataCustom good;
  good.InitData();
  good.diamond = 42;
  good.mapCurrentId = 5;
  const std::string goodBytes = Envelope(JsonTool::SerializeObject(good));
  // The stamp is fixed, which relies on the fixture's clock and not on the real time.
  const std::string keptName = "data.kvr.damaged-20240301-120000";

  for (bool withBackup : {true, false}) {
    for (const Damage& damage : Damages()) {
      SCOPED_TRACE(std::string(damage.name) + (withBackup ? ", with backup" : ", no backup"));
      // Each case needs its own folder: the kept name is the same every time, and a copy left by
      // the case before would force a numbered name.
      save_testing::TempFolder folder;
      UseFolder(folder.path());
      log_.clear();
      const std::string bad = damage.make(goodBytes);
      WriteBytes(SavePath(), bad);
      if (withBackup) WriteBytes(platform::Storage::BackupPathFor(SavePath()), goodBytes);

      LocalDataCustom& d = Data();
      EXPECT_EQ(d.diamond, withBackup ? 42.f : 0.f);
      EXPECT_EQ(d.mapCurrentId, withBackup ? 5 : 0);
      EXPECT_EQ(d.upgradeMerchandiseDatas.size(), 9u);

      // The damaged bytes are kept whole beside the save, and the log says what and where.
      EXPECT_EQ(ReadBytes(folder.path() / keptName), bad);
      ASSERT_GE(CountLog(platform::LogLevel::Error), 1);
      // The damage report must be the first line logged, which is why the log is cleared for each
      // case.
      const std::string& line = log_[0].text;
      EXPECT_NE(line.find(SavePath().string()), std::string::npos) << line;
      EXPECT_NE(line.find(damage.problem), std::string::npos) << line;
      EXPECT_NE(line.find((folder.path() / keptName).string()), std::string::npos) << line;

      // Play goes on and saves; the kept copy stays.
      DataManager::Instance().SaveLocalData();
      EXPECT_EQ(OnDisk().diamond, withBackup ? 42.f : 0.f);
      EXPECT_EQ(ReadBytes(folder.path() / keptName), bad);
      // Dropped while this case's folder is still in scope, so the next case loads from its own.
      DataManager::ResetInstance();
    }
  }
}

// The window between loading a recovered save and its first write: a crash there must not
// leave a folder whose next start loses the recovered save.
TEST_F(SaveStoreTest, ARecoveredSaveIsOnDiskBeforePlayGoesOnAndSurvivesAKill) {
  LocalDataCustom fiveMaps;
  fiveMaps.InitData();
  // The maps get 100, 200, 300, 400 and 500 gold, so map 4 can be recognised by its 500 after each
  // start.
  for (int id = 0; id < 5; ++id) fiveMaps.GetLevelData(id).gold.SetupData(100 * (id + 1));
  fiveMaps.mapCurrentId = 4;
  const std::string goodBytes = Envelope(JsonTool::SerializeObject(fiveMaps));

  struct Case {
    const char* name;
    bool damagedMain;  // else the save is missing
    const char* logged;
  };
  for (const Case& c : {Case{"damaged save", true, "loaded the previous save from the backup"},
                        Case{"missing save", false, "loaded its backup"}}) {
    SCOPED_TRACE(c.name);
    save_testing::TempFolder folder;
    UseFolder(folder.path());
    log_.clear();
    const std::filesystem::path backup = platform::Storage::BackupPathFor(SavePath());
    if (c.damagedMain) WriteBytes(SavePath(), "junk");
    WriteBytes(backup, goodBytes);

    EXPECT_EQ(Data().levelDatas.size(), 5u);
    EXPECT_TRUE(LogContains(c.logged));
    // Before any write by the store, the recovered save is the save, and the backup is intact.
    EXPECT_EQ(DataManager::Instance().WriteCount(), 0);
    // The bytes match exactly and the write count is 0, so loading itself puts the backup's
    // content in place as the save, without going through the store's own write.
    EXPECT_EQ(ReadBytes(SavePath()), goodBytes);
    EXPECT_EQ(ReadBytes(backup), goodBytes);

    // Killed before the first autosave, then started twice more.
    for (int start = 0; start < 2; ++start) {
      // Dropping the store and engine with no save call stands for the kill. The second round
      // shows that the first start did not use up what it recovered from.
      DataManager::ResetInstance();
      platform::Engine::Reset();
      EXPECT_EQ(Data().levelDatas.size(), 5u);
      EXPECT_EQ(Data().mapCurrentId, 4);
      EXPECT_EQ(Data().GetLevelData(4).gold, Number().SetupData(500));
    }
    if (c.damagedMain) {
      EXPECT_EQ(ReadBytes(folder.path() / "data.kvr.damaged-20240301-120000"), "junk");
    }
    DataManager::ResetInstance();
  }
}

TEST_F(SaveStoreTest, StartingOverMovesTheSaveAndItsBackupAsideAndTheNextStartIsANewGame) {
  // Two saves with different values leave 8 in the save and 7 in the backup, so a mix-up of the
  // two kept files would show.
  Data().diamond = 7;
  DataManager::Instance().SaveLocalData();
  Data().diamond = 8;
  DataManager::Instance().SaveLocalData();  // the first write is now the backup
  const std::string save = ReadBytes(SavePath());
  const std::string backup = ReadBytes(platform::Storage::BackupPathFor(SavePath()));
  // Without this the old store would stay in memory, and the later Data() call would return its 8
  // instead of starting from the empty folder.
  DataManager::ResetInstance();

  std::vector<std::filesystem::path> kept;
  EXPECT_EQ(BinaryDataManager::StartOver(SavePath(), &kept), "");
  // The listing is exact, so the files were moved and not copied.
  EXPECT_EQ(folder_.Files(), (std::vector<std::string>{"data.kvr.bak.reset-20240301-120000",
                                                       "data.kvr.reset-20240301-120000"}));
  EXPECT_EQ(ReadBytes(folder_.path() / "data.kvr.reset-20240301-120000"), save);
  EXPECT_EQ(ReadBytes(folder_.path() / "data.kvr.bak.reset-20240301-120000"), backup);
  EXPECT_EQ(kept.size(), 2u);
  // This call also creates a new save, which the second StartOver needs to have something to move.
  EXPECT_EQ(Data().diamond, 0.f);

  // Again within the same second: new names, nothing replaced; with no save, nothing to do.
  DataManager::ResetInstance();
  EXPECT_EQ(BinaryDataManager::StartOver(SavePath(), nullptr), "");
  EXPECT_EQ(ReadBytes(folder_.path() / "data.kvr.reset-20240301-120000"), save);
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "data.kvr.reset-20240301-120000-2"));
  EXPECT_EQ(BinaryDataManager::StartOver(SavePath(), nullptr), "");
}

TEST_F(SaveStoreTest, AnOversizedFileIsKeptUnread) {
  WriteBytes(SavePath(), "");
  // One byte over the limit is the smallest size that must be refused; growing the file this way
  // avoids writing it all out. The check below compares sizes for the same reason.
  std::filesystem::resize_file(SavePath(), BinaryDataManager::kMaxFileBytes + 1);  // sparse
  EXPECT_EQ(Data().diamond, 0.f);
  EXPECT_EQ(std::filesystem::file_size(folder_.path() / "data.kvr.damaged-20240301-120000"),
            BinaryDataManager::kMaxFileBytes + 1);
  EXPECT_TRUE(LogContains("more than a save can be"));
}

TEST_F(SaveStoreTest, ADamagedBackupIsKeptTooAndANewGameStarts) {
  WriteBytes(SavePath(), "junk");
  WriteBytes(platform::Storage::BackupPathFor(SavePath()), "more junk");
  EXPECT_EQ(Data().diamond, 0.f);
  // The plain data.kvr is the new game's save; both damaged files have moved to kept names, and
  // there is no backup yet.
  EXPECT_EQ(folder_.Files(),
            (std::vector<std::string>{"data.kvr", "data.kvr.bak.damaged-20240301-120000",
                                      "data.kvr.damaged-20240301-120000"}));
  EXPECT_TRUE(LogContains("starting a new game"));
  EXPECT_EQ(ReadBytes(folder_.path() / "data.kvr.bak.damaged-20240301-120000"), "more junk");

  // Damaged again within the same second: a second name, nothing replaced.
  Restart();
  DataManager::ResetInstance();
  WriteBytes(SavePath(), "junk again");
  // Called only to make the store load the file just written.
  Data();
  EXPECT_EQ(ReadBytes(folder_.path() / "data.kvr.damaged-20240301-120000"), "junk");
  EXPECT_EQ(ReadBytes(folder_.path() / "data.kvr.damaged-20240301-120000-2"), "junk again");
}

}  // namespace
