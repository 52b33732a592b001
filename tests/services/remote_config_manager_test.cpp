// The music experiment's value: fetched once per installation from the data folder's file,
// or the default when there is none; later runs read it at once without fetching.

#include <gtest/gtest.h>

#include <fstream>

#include "data/save_store_fixture.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "services/ga_manager.h"
#include "services/remote_config_manager.h"

namespace {

class RemoteConfigManagerTest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    // Taken before the swap below, so TearDown can restore it.
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
  }
  void TearDown() override {
    SaveStoreTest::TearDown();
    platform::Resources::SetRoot(oldRoot_);
  }

  // Puts the file where the manager looks for it. The temporary stream closes at the end of the
  // statement, so the whole text is written before Start reads it; a test that skips this call
  // runs without the file.
  static void WriteServer(const std::string& json) {
    std::ofstream(platform::Storage::PathFor(std::string(RemoteConfigManager::kFileName))) << json;
  }
  // A start of the game: the component is created and asked to load.
  RemoteConfigManager* Start() {
    // On a first run this returns before the fetch has answered, so the tests step one frame
    // before they check its outcome.
    auto* manager =
        platform::CreateGameObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    manager->LoadRemoteConfig();
    return manager;
  }

  std::filesystem::path oldRoot_;
};

TEST_F(RemoteConfigManagerTest, TheFirstRunFetchesTheFileAndLaterRunsReadItAtOnce) {
  WriteServer(R"({"music_background_ab": 1})");
  RemoteConfigManager* manager = Start();
  EXPECT_TRUE(Data().FireBaseData().isFetchDataRemote) << "the flag is set before the fetch";
  // The field stays empty until a fetch fills it, while the source already answers "0" for callers
  // that cannot wait.
  EXPECT_EQ(manager->remote_config_music, "") << "loaded before the fetch answered";
  EXPECT_EQ(RemoteConfigSource::Current().GetRemoteConfigMusic(), "0") << "the default meanwhile";
  StepFrames(1);
  EXPECT_EQ(manager->GetRemoteConfigMusic(), "1");
  EXPECT_EQ(RemoteConfigSource::Current().GetRemoteConfigMusic(), "1");
  EXPECT_TRUE(LogContains("Fetch completed successfully!"));

  // The reset plays the part of a restart: the old manager pointer is not used past it, but the
  // saved isFetchDataRemote flag remains, so the second Start skips the fetch. The log is emptied
  // so that the last check sees this run only.
  platform::Engine::Reset();
  log_.clear();
  manager = Start();
  EXPECT_EQ(manager->GetRemoteConfigMusic(), "1") << "a later run waits for nothing";
  EXPECT_FALSE(manager->FetchPending());
  EXPECT_FALSE(LogContains("Fetching data..."));
}

TEST_F(RemoteConfigManagerTest, WithoutTheFileTheDefaultAppliesInThisAndLaterRuns) {
  RemoteConfigManager* manager = Start();
  StepFrames(1);
  EXPECT_TRUE(LogContains("Fetching data..."));
  EXPECT_TRUE(LogContains("Fetch encountered an error."));
  EXPECT_TRUE(Data().FireBaseData().isFetchDataRemote);
  // The failed fetch leaves the field empty, and the getter answers "0" in its place.
  EXPECT_EQ(manager->remote_config_music, "");
  EXPECT_EQ(manager->GetRemoteConfigMusic(), "0") << "the first track plays";

  // A failed first fetch is not retried, but the file is read as the service's stored values.
  platform::Engine::Reset();
  log_.clear();
  manager = Start();
  EXPECT_FALSE(LogContains("Fetching data..."));
  EXPECT_EQ(manager->GetRemoteConfigMusic(), "0");
}

TEST_F(RemoteConfigManagerTest, ABrokenFileIsNamedAndTheDefaultApplies) {
  // An array that is never closed: it does not parse, and it would not be an object if it did.
  WriteServer("[1, 2");
  RemoteConfigManager* manager = Start();
  StepFrames(1);
  EXPECT_TRUE(LogContains("remote_config.json: not a JSON object"));
  EXPECT_EQ(manager->GetRemoteConfigStringValue("music_background_ab"), "0");
}

TEST_F(RemoteConfigManagerTest, StartingSendsTheExperimentEvent) {
  // Created before Start so that it exists when the event is sent. The test reads one line, so the
  // event has to be the first in the file.
  GAManager::Instance();
  Start();
  std::ifstream in(GAManager::File());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(platform::Json::parse(line)["event"], "init_ab_test_music");
}

}  // namespace
