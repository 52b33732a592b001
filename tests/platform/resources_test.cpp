/*
 * Checks how content names become JSON file names, and how failures to load or read content name
 * the file and the field at fault. Each failure is a ContentError, and a reader taken from another
 * reader extends the field path, as in maps[1].size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources.h"
#include "support/content_error_matcher.h"

using platform::ContentError;
using platform::ContentReader;
using platform::Json;
using platform::Resources;

// Words end up in lower case joined by underscores, split at spaces or inside a name such as
// MapManager. The capitals of GA stay together, and a slash is kept.
TEST(ResourcesTest, NamesMapToFiles) {
  const std::pair<const char*, const char*> cases[] = {
      {"Game manager", "game_manager.json"},   {"MapManager", "map_manager.json"},
      {"GA setting", "ga_setting.json"},       {"Ads config android", "ads_config_android.json"},
      {"Dotween manager", "dotween_manager.json"}, {"maps/town_1", "maps/town_1.json"},
  };
  for (auto [name, file] : cases) EXPECT_EQ(Resources::FileNameFor(name), file) << name;
}

TEST(ResourcesTest, LoadingReportsFileAndProblem) {
  auto dir = std::filesystem::temp_directory_path() / "snackbar_resources_test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the text is written out before
  // LoadJson opens the file.
  std::ofstream(dir / "broken.json") << "{ \"a\": ";
  auto old = Resources::Root();
  // The root is static state that outlives this test, so the old one is put back at the end.
  Resources::SetRoot(dir);
  try {
    Resources::LoadJson("Broken");
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "broken.json");
    EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
  }
  EXPECT_THROW(Resources::LoadJson("Nothing here"), ContentError);
  Resources::SetRoot(old);
  std::filesystem::remove_all(dir);
}

TEST(ResourcesTest, ReaderNamesTheFieldPath) {
  Json j = Json::parse(R"({"maps": [{"size": 3}, {"size": "big"}], "speed": 9})");
  ContentReader root(j, "map_manager.json");
  auto maps = root.Array("maps");
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0].Get<int>("size"), 3);
  struct Case {
    std::function<void()> read;
    std::string field;
    std::string problem;
  };
  const Case cases[] = {
      {[&] { maps[1].Get<int>("size"); }, "maps[1].size", "expected a whole number, found a text"},
      {[&] { maps[0].Get<int>("name"); }, "maps[0].name", "missing"},
      {[&] { root.GetFloat("speed", 0, 5); }, "speed", "expected a number from 0 to 5, found 9"},
      {[&] { root.Child("maps"); }, "maps", "expected an object, found a list"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(c.read, testing_support::ThrowsContentError("map_manager.json", c.field, c.problem))
        << c.field;
  }
  // A default makes an absent field acceptable; without one it is reported as missing, like
  // maps[0].name above.
  EXPECT_EQ(root.Get<int>("absent", 7), 7);
}
