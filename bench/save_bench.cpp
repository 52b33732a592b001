// Save and load of a late-game save: 21 maps, every record filled; and the load of the worst
// files a reader accepts, at the size cap.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/binary_data_manager.h"
#include "data/local_data_custom.h"
#include "platform/storage.h"
#include "scratch_folder.h"

namespace {

using KVR::BinaryData::BinaryDataManager;

LocalDataCustom LateGameSave() {
  LocalDataCustom d;
  d.InitData();
  for (int id = 0; id < 21; ++id) {
    LevelData& l = d.CreateLevelData(id);
    l.isBuildDone = id < 20;
    l.isFirstStart = false;
    l.tutorialStage = 12;
    l.logLevelData.time = 86400.5 * (id + 1);
    l.alienGiftData = {id * 3, id * 7, id};
    l.marketingData = {id % 7, 63900000000000.25 + id, 63900000600000.75 + id};
    l.battlePassData = {true, id % 2 == 0};
    for (int k = 0; k < 12; ++k) l.UnboxStaff(k);
    for (int k = 0; k < 24; ++k) l.UnlockUpgrade(k);
    for (int k = 0; k < 8; ++k) l.UnboxGroup(k);
    for (int p = 0; p < 7; ++p) {
      ProductMachineData& line = l.GetProductMachineData(21 + p);
      line.level = 3;
      line.exp = 150 + p;
      line.machineUnboxs = {1, 10, 25, 50, 100};
    }
    l.gold.SetupData({123, 456, 789, 12, 345, 6});
  }
  for (auto& m : d.upgradeMerchandiseDatas) m.level = 7;
  d.buffGlobalData.Buff(BuffType::GOLD_BOOSTER_X5, 5, 30);
  d.offlineData = {63899999999999.875, 95.25f};
  d.mapCurrentId = 20;
  d.boosterTime = 63900000300000.125;
  d.diamond = 98765.4f;
  return d;
}

struct Folder {
  Folder() : path(ScratchFolder("snackbar-save-bench")) {
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// What the autosave does: JSON, pretty-print, envelope, and the flushed atomic write.
void BM_SaveSerializeAndWrite(benchmark::State& state) {
  LocalDataCustom data = LateGameSave();
  Folder folder;
  std::filesystem::path file = folder.path / "data.kvr";
  for (auto _ : state) {
    std::string shape;
    const std::string st = JsonTool::SerializeObject(data, shape);
    std::string error = BinaryDataManager::WriteText(file, st, &shape);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_SaveSerializeAndWrite)->Unit(benchmark::kMicrosecond);

// The same without the disk: the share of a save that is ours to make faster.
void BM_SaveSerializeOnly(benchmark::State& state) {
  LocalDataCustom data = LateGameSave();
  for (auto _ : state) {
    std::string bytes = BinaryDataManager::Encode({JsonTool::SerializeObject(data)});
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_SaveSerializeOnly)->Unit(benchmark::kMicrosecond);

void BM_SaveReadAndParse(benchmark::State& state) {
  Folder folder;
  std::filesystem::path file = folder.path / "data.kvr";
  BinaryDataManager::WriteText(file, JsonTool::SerializeObject(LateGameSave()));
  for (auto _ : state) {
    LocalDataCustom data;
    std::string problem = BinaryDataManager::TryReadData(file, data);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    benchmark::DoNotOptimize(data.diamond);
  }
}
BENCHMARK(BM_SaveReadAndParse)->Unit(benchmark::kMicrosecond);

// Files as large as the reader accepts, shaped to make the parsed tree or the records as
// large as they can be: the most values (within the value cap) or the most bytes (within the
// size cap) of each kind.
struct Shape {
  const char* name;
  std::string text;
};

std::string Repeat(const std::string& head, const std::string& item, const std::string& tail,
                   size_t count, size_t maxBytes) {
  std::string s = head;
  for (size_t i = 0; i < count && s.size() + item.size() + tail.size() + 1 < maxBytes; ++i) {
    if (i) s += ',';
    s += item;
  }
  return s + tail;
}

std::vector<Shape> WorstShapes() {
  // The envelope takes a few hundred bytes of the cap.
  const size_t text = BinaryDataManager::kMaxFileBytes - 512;
  const size_t values = 499'990;
  std::string ids = "{\"levelDatas\":[";
  for (int i = 0; ids.size() + 24 < text && i < static_cast<int>(values / 2); ++i) {
    ids += (i ? ",{\"levelId\":" : "{\"levelId\":") + std::to_string(i) + "}";
  }
  ids += "]}";
  std::string lines = "{\"levelDatas\":[";
  for (int i = 0; i < 480; ++i) {
    lines += (i ? ",{\"levelId\":" : "{\"levelId\":") + std::to_string(i) +
             Repeat(",\"staffUnboxs\":[", "0", "]}", 1000, 100'000);
  }
  lines += "]}";
  return {
      {"EmptyLevelRecords", Repeat("{\"levelDatas\":[", "{}", "]}", values, text)},
      {"DistinctLevelRecords", ids},
      {"LongLevelLists", lines},
      {"EmptyLists", Repeat("{\"extra\":[", "[]", "]}", values, text)},
      {"EmptyRecords", Repeat("{\"extra\":[", "{}", "]}", values, text)},
      {"Numbers", Repeat("{\"extra\":[", "0", "]}", values, text)},
      {"OneLongText", "{\"extra\":\"" + std::string(text - 16, 'a') + "\"}"},
  };
}

// One load of each worst file; peak_rss_MB is the process's peak so far (run one case alone
// with --benchmark_filter to read it for that case).
void BM_SaveLoadWorstFileAtTheCap(benchmark::State& state) {
  const Shape shape = std::move(WorstShapes()[static_cast<size_t>(state.range(0))]);
  state.SetLabel(shape.name);
  Folder folder;
  std::filesystem::path file = folder.path / "data.kvr";
  std::ofstream(file, std::ios::binary) << BinaryDataManager::Encode({shape.text});
  for (auto _ : state) {
    LocalDataCustom data;
    std::string problem = BinaryDataManager::TryReadData(file, data);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    benchmark::DoNotOptimize(data.levelDatas.size());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SaveLoadWorstFileAtTheCap)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
