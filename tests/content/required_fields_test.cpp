// Each field the game cannot do without, taken out of a copy of the shipped content, fails
// `content check` with its own file and field, never only with knock-on messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "content/content_check.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;
using Pointer = Json::json_pointer;

struct Case {
  const char* file;
  std::function<void(Json&)> breakIt;
  std::string field;  // the field the report must name in `file`
};

std::function<void(Json&)> Remove(const std::string& pointer) {
  return [pointer](Json& j) {
    const Pointer p(pointer);
    j[p.parent_pointer()].erase(p.back());
  };
}

std::function<void(Json&)> Set(const std::string& pointer, Json value) {
  return [pointer, value](Json& j) { j[Pointer(pointer)] = value; };
}

class RequiredFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One copy per test and process: the tests run side by side in separate processes, and a
    // second build's suite (release and sanitizers) may run the same test at the same time.
    root_ = fs::temp_directory_path() /
            ("snackbar_required_fields_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::copy(SNACKBAR_TEST_ASSETS, root_, fs::copy_options::recursive);
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(root_);
    // The check's own log (looks, sprites) is not what these tests read.
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  }
  void TearDown() override {
    platform::Log::SetSink({});
    platform::Resources::SetRoot(oldRoot_);
    fs::remove_all(root_);
  }

  // Breaks one file of the copy, checks, and puts the file back.
  ContentCheckReport CheckBroken(const Case& c) {
    const fs::path path = root_ / c.file;
    std::ifstream in(path);
    const std::string original((std::istreambuf_iterator<char>(in)), {});
    Json json = Json::parse(original);
    c.breakIt(json);
    std::ofstream(path) << json.dump(1);
    ContentCheckReport report = CheckContent();
    std::ofstream(path) << original;
    return report;
  }

  fs::path root_;
  fs::path oldRoot_;
};

std::string Describe(const ContentCheckReport& report) {
  std::string all;
  for (const ContentProblem& p : report.catalogueProblems) all += "\n  " + p.Text();
  for (const MapCheckResult& m : report.maps)
    for (const ContentProblem& p : m.problems) all += "\n  " + p.Text();
  return all;
}

bool Names(const ContentCheckReport& report, const std::string& file, const std::string& field) {
  auto match = [&](const ContentProblem& p) { return p.file == file && p.field == field; };
  for (const ContentProblem& p : report.catalogueProblems)
    if (match(p)) return true;
  for (const MapCheckResult& m : report.maps)
    for (const ContentProblem& p : m.problems)
      if (match(p)) return true;
  return false;
}

TEST_F(RequiredFieldsTest, EachMissingFieldNamesItsFileAndField) {
  const Case cases[] = {
      {"maps/our_town_1.json", Remove("/cameraStats"), "cameraStats"},
      {"maps/our_town_1.json", Remove("/cameraStats/sizeBase"), "cameraStats.sizeBase"},
      {"maps/our_town_1.json", Remove("/cameraStats/defaultY"), "cameraStats.defaultY"},
      {"maps/our_town_1.json", Remove("/cameraStats/boundaryMin"), "cameraStats.boundaryMin"},
      {"maps/japan_3.json", Remove("/zoneBaseStats"), "zoneBaseStats"},
      {"maps/japan_3.json", Set("/zoneBaseStats", Json::array()), "zoneBaseStats"},
      {"maps/norway_2.json", Remove("/tileMap"), "tileMap"},
      {"maps/norway_4.json", Remove("/battlePassStats"), "battlePassStats.normalPassDiamondReward"},
      {"maps/japan_6.json", Set("/battlePassStats/goldPassDiamondReward", 2.5),
       "battlePassStats.goldPassDiamondReward"},
      {"maps/our_town_1.json", Remove("/zoneBaseStats/1/productMachineLevelStats/0/productStats"),
       "zoneBaseStats[1].productMachineLevelStats[0].productStats"},
      {"products/LV1_M1.json", Remove("/cooldownMake"), "cooldownMake"},
      {"products/LV1_M1.json", Set("/cooldownMake", 0), "cooldownMake"},
      {"products/LV1_M1.json", Remove("/productName"), "productName"},
      {"products/LV1_M1.json", Remove("/productIcon"), "productIcon"},
      {"map_manager.json", Remove("/mapGroupStats/0/mapGroupThemes/1/levelConfigs/0/mapStats"),
       "mapGroupStats[0].mapGroupThemes[1].levelConfigs[0].mapStats"},
      {"game_manager.json", Remove("/adChannels/adDisplayed"), "adChannels.adDisplayed"},
      {"game_manager.json", Remove("/events"), "events"},
      {"data_manager.json", Set("/dataFileName", "../data.kvr"), "dataFileName"},
      {"localization/languages.json", Remove("/fallback"), "fallback"},
      {"localization/vi.json", Remove("/UI/gold"), "UI.gold"},
      {"localization/en.json", Remove("/Map/choose_theme"), "Map.choose_theme"},
  };
  for (const Case& c : cases) {
    const ContentCheckReport report = CheckBroken(c);
    EXPECT_FALSE(report.ok()) << c.file << ": " << c.field;
    EXPECT_TRUE(Names(report, c.file, c.field))
        << c.file << ": " << c.field << " is not named in:" << Describe(report);
  }
}

// A tutorial's text lives in the language tables; the stage that names it is where to look.
TEST_F(RequiredFieldsTest, ATutorialTextMissingFromALanguageNamesTheStage) {
  const ContentCheckReport report =
      CheckBroken({"localization/vi.json", Remove("/Tutorial/open_first_line"), ""});
  EXPECT_TRUE(Names(report, "map_manager.json",
                    "mapGroupStats[0].mapGroupThemes[0].levelConfigs[0].tutorialStats[0].message"))
      << Describe(report);
}

}  // namespace
