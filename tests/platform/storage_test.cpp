/*
 * Checks path choice, atomic writing, size-limited reading and moving files aside with real files
 * on disk. Every test gets a new folder under the system's temporary directory, and most paths are
 * built from it. The data folder and the clock are shared by the whole process, so teardown puts
 * both back after deleting the folder; otherwise one test's settings would leak into the next.
 */
#include "platform/storage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/clock.h"

namespace {

namespace fs = std::filesystem;
using platform::Storage;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("snackbar-storage-" + std::to_string(std::rand()) +
                                        std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    Storage::ResetDataFolder();
    platform::Clock::UseSystem();
  }
  fs::path dir_;
};

TEST_F(StorageTest, DataFolderIsPerUserUnlessSet) {
  Storage::ResetDataFolder();
  EXPECT_EQ(Storage::DataFolder().filename(), "snackbar");
  Storage::SetDataFolder(dir_);
  EXPECT_EQ(Storage::PathFor("data.kvr"), dir_ / "data.kvr");
}

TEST_F(StorageTest, AtomicWriteReplacesAndKeepsTheBackup) {
  fs::path file = dir_ / "sub" / "f.bin";
  EXPECT_EQ(Storage::WriteAtomic(file, "one", true), "");  // creates the folder
  EXPECT_FALSE(Storage::Exists(Storage::BackupPathFor(file)));
  EXPECT_EQ(Storage::WriteAtomic(file, "two", true), "");
  // The explicit length keeps the zero byte and the three letters after it; built from the bare
  // literal, the string would end at "th".
  EXPECT_EQ(Storage::WriteAtomic(file, std::string("th\0ree", 6), true), "");
  EXPECT_EQ(Read(file), std::string("th\0ree", 6));
  // The backup holds what the last write replaced, so "two" and no longer "one".
  EXPECT_EQ(Read(Storage::BackupPathFor(file)), "two");
  EXPECT_FALSE(fs::exists(dir_ / "sub" / "f.bin.tmp"));

  Storage::ReadResult r = Storage::Read(file, 6);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.bytes.size(), 6u);
  // The limit is inclusive: six bytes pass with a limit of 6, while 5 gives an error and not a
  // shortened result.
  r = Storage::Read(file, 5);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("more than"), std::string::npos);
  EXPECT_FALSE(Storage::Read(dir_ / "missing", 100).ok);
}

TEST_F(StorageTest, MoveAsideNeverReplacesAKeptFile) {
  auto clock = std::make_shared<platform::ManualClock>(
      platform::Clock::TimePoint(std::chrono::seconds(1709294400)));
  // The time set above is 12:00 UTC on 1 March 2024; seven hours ahead gives the 190000 in the
  // names below.
  clock->SetUtcOffsetMinutes(7 * 60);  // local time names the file
  platform::Clock::Set(clock);
  fs::path file = dir_ / "data.kvr";
  std::vector<fs::path> kept;
  // The manual clock stands still, so all three moves get the same time stamp and only the -2 and
  // -3 endings keep them apart.
  for (const char* content : {"a", "b", "c"}) {
    std::ofstream(file) << content;
    kept.push_back(Storage::MoveAside(file, "damaged"));
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(kept[0].filename(), "data.kvr.damaged-20240301-190000");
  EXPECT_EQ(kept[1].filename(), "data.kvr.damaged-20240301-190000-2");
  EXPECT_EQ(kept[2].filename(), "data.kvr.damaged-20240301-190000-3");
  EXPECT_EQ(Read(kept[0]), "a");
  EXPECT_EQ(Read(kept[2]), "c");
}

}  // namespace
