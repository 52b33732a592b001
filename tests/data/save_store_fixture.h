#pragma once
// A save store on a temporary data folder with a manual wall clock, a fresh engine per test and
// the log captured.

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/game_manager.h"
#include "data/binary_data_manager.h"
#include "data/data_manager.h"
#include "data/save_test_support.h"
#include "platform/clock.h"
#include "platform/storage.h"
#include "support/engine_fixture.h"

namespace save_testing {

class SaveStoreTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // 2024-03-01 12:00:00 UTC.
    clock_ = std::make_shared<platform::ManualClock>(
        platform::Clock::TimePoint(std::chrono::seconds(1709294400)));
    platform::Clock::Set(clock_);
    platform::Storage::SetDataFolder(folder_.path());
  }

  // A new process on another data folder.
  void UseFolder(const std::filesystem::path& folder) {
    DataManager::ResetInstance();
    KVR::BinaryData::BinaryDataManager::Reset();
    platform::Storage::SetDataFolder(folder);
  }
  // The same folder, as if the game were started again.
  void Restart() {
    DataManager::ResetInstance();
    platform::Engine::Reset();
  }

  std::filesystem::path SavePath() const { return platform::Storage::PathFor("data.kvr"); }
  LocalDataCustom& Data() { return DataManager::Instance().LocalData(); }
  LocalDataCustom OnDisk(const std::filesystem::path& file) {
    LocalDataCustom d;
    std::string problem = KVR::BinaryData::BinaryDataManager::TryReadData(file, d);
    EXPECT_EQ(problem, "") << file;
    return d;
  }
  LocalDataCustom OnDisk() { return OnDisk(SavePath()); }

  TempFolder folder_;
  std::shared_ptr<platform::ManualClock> clock_;
};

}  // namespace save_testing
