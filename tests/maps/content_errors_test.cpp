// Broken content stops the load with the file and the field a designer has to fix.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "catalogue_fixture.h"
#include "maps/map_manager.h"
#include "support/content_error_matcher.h"

namespace {

using platform::Json;
using Pointer = Json::json_pointer;

// Parses the file directly, without the resource loader, so that a test can edit the JSON before
// the content code sees it.
Json ReadFixture(const std::string& file) {
  std::ifstream in(maps_test::ContentRoot() / file);
  return Json::parse(in);
}

// One way to break a good file. `field` is the path the error must report and `what` labels the
// case when the expectation fails.
struct Case {
  const char* what;
  std::function<void(Json&)> breakIt;
  std::string field;
  std::string problemPart;  // a piece of the message
};

// Runs one case: breaks a copy of the good JSON, loads it and expects a content error that carries
// the file, the field path and the piece of message. The load sits inside a lambda because the
// matcher has to make the call itself to catch what it throws.
void ExpectError(const Case& c, const std::string& file,
                 const std::function<void(const Json&)>& load, const Json& good) {
  // Working on a copy keeps `good` intact, so no case inherits the damage done by the one before.
  Json broken = good;
  c.breakIt(broken);
  EXPECT_THAT([&] { load(broken); },
              testing_support::ThrowsContentError(file, c.field, testing::HasSubstr(c.problemPart)))
      << c.what;
}

}  // namespace

class ContentErrorsTest : public maps_test::CatalogueTest {};

// Each case damages one spot of map_manager.json. The edit addresses it as a JSON pointer, while
// the error must name it in dotted form: /mapGroupStats/1/mapGroupId is reported as
// mapGroupStats[1].mapGroupId. Positions count from 0 in both forms.
TEST_F(ContentErrorsTest, CatalogueErrorsNameTheField) {
  const Case cases[] = {
      {"group id out of place", [](Json& j) { j[Pointer("/mapGroupStats/1/mapGroupId")] = 2; },
       "mapGroupStats[1].mapGroupId", "expected 1"},
      {"theme out of order",
       [](Json& j) { j[Pointer("/mapGroupStats/0/mapGroupThemes/1/themeType")] = 2; },
       "mapGroupStats[0].mapGroupThemes[1].themeType", "ThemeType order"},
      {"a theme missing", [](Json& j) { j[Pointer("/mapGroupStats/2/mapGroupThemes")].erase(2); },
       "mapGroupStats[2].mapGroupThemes", "expected 3 entries"},
      {"a fourth group",
       [](Json& j) { j["mapGroupStats"].push_back(j[Pointer("/mapGroupStats/2")]); },
       "mapGroupStats", "1 to 3 map groups"},
      {"eight maps in a theme",
       [](Json& j) {
         // This theme already has seven maps, the most allowed, so repeating the first one makes
         // eight.
         auto& configs = j[Pointer("/mapGroupStats/0/mapGroupThemes/0/levelConfigs")];
         configs.push_back(configs[0]);
       },
       "mapGroupStats[0].mapGroupThemes[0].levelConfigs", "1 to 7 maps"},
      {"unknown layout",
       [](Json& j) {
         // The error belongs to the catalogue entry that names the layout, so the field is the
         // mapStats reference; the message adds the file looked for, with .json appended to the
         // name.
         j[Pointer("/mapGroupStats/1/mapGroupThemes/0/levelConfigs/2/mapStats")] = "maps/nowhere";
       },
       "mapGroupStats[1].mapGroupThemes[0].levelConfigs[2].mapStats", "maps/nowhere.json"},
      {"layout in the wrong slot",
       [](Json& j) {
         // The layout exists and is valid by itself. It fails because its mapId has to equal its
         // place in levelConfigs: harbour_2 has mapId 2 but is put in slot 1.
         j[Pointer("/mapGroupStats/1/mapGroupThemes/2/levelConfigs/1/mapStats")] = "maps/harbour_2";
       },
       "mapGroupStats[1].mapGroupThemes[2].levelConfigs[1].mapStats", "has mapId 2"},
      {"template list short", [](Json& j) { j["body"].erase(15); }, "body", "16 entries"},
      {"template out of order", [](Json& j) { std::swap(j["body"][4], j["body"][5]); },
       "body[4].bodyType", "expected 4"},
      {"template without a builder", [](Json& j) { j[Pointer("/body/5/body")] = ""; },
       "body[5].body", "MACHINE"},
      {"merchandise line missing", [](Json& j) { j["upgradeMerchandises"].erase(8); },
       "upgradeMerchandises", "9 entries"},
      {"helper buff out of order",
       [](Json& j) { j[Pointer("/customBuffStats/0/customBuffType")] = -1; },
       "customBuffStats[0].customBuffType", "expected 0"},
      {"six daily rewards",
       [](Json& j) { j[Pointer("/dailyRewardStats/dayRewardStats")].erase(0); },
       "dailyRewardStats.dayRewardStats", "7 days"},
      {"buffs on day two",
       [](Json& j) {
         // These buffs are accepted on the seventh day (index 6), so copying them to the second
         // day (index 1) leaves their placement as the only error.
         j[Pointer("/dailyRewardStats/dayRewardStats/1/buffs")] =
             j[Pointer("/dailyRewardStats/dayRewardStats/6/buffs")];
       },
       "dailyRewardStats.dayRewardStats[1].buffs", "seventh day"},
      {"unknown buff type",
       [](Json& j) { j[Pointer("/dailyRewardStats/dayRewardStats/6/buffs/0/type")] = 3; },
       "dailyRewardStats.dayRewardStats[6].buffs[0].type", "from 0 to 2"},
      {"standing guests", [](Json& j) { j[Pointer("/guestStats/speed")] = 0; }, "guestStats.speed",
       "from 0.01"},
      {"no star thresholds", [](Json& j) { j["productLevels"] = Json::array(); }, "productLevels",
       "at least one"},
  };
  // Read once and shared by the cases, which is fine because ExpectError changes only its own
  // copy.
  const Json good = ReadFixture("map_manager.json");
  for (const Case& c : cases) {
    ExpectError(
        c, "map_manager.json", [](const Json& j) { MapManager::FromJson(j, "map_manager.json"); },
        good);
  }
}

// The same scheme for a single layout, loaded by MapStats::FromJson without the catalogue around
// it. Several cases use the first value outside the range, such as mapId 7 for 0 to 6 or particle
// type 3 for 0 to 2, so they also pin where the range ends.
TEST_F(ContentErrorsTest, LayoutErrorsNameTheLayoutFileAndField) {
  const Case cases[] = {
      {"map id beyond the seventh slot", [](Json& j) { j["mapId"] = 7; }, "mapId", "from 0 to 6"},
      {"no floor", [](Json& j) { j.erase("tileMap"); }, "tileMap", "missing"},
      {"collider as a number", [](Json& j) { j[Pointer("/colliderStats/1/colliderPos")] = 4; },
       "colliderStats[1].colliderPos", "[x, y]"},
      {"collider off the floor", [](Json& j) { j[Pointer("/colliderStats/0/colliderPos/0")] = -2; },
       "colliderStats[0].colliderPos", "floor cell"},
      {"unknown zone kind", [](Json& j) { j[Pointer("/zoneBaseStats/1/kind")] = "ZoneKitchen"; },
       "zoneBaseStats[1].kind", "ZoneKitchen"},
      {"unknown character kind",
       [](Json& j) { j[Pointer("/zoneBaseStats/0/customBaseStats/1/kind")] = "Guest"; },
       "zoneBaseStats[0].customBaseStats[1].kind", "found 'Guest'"},
      {"machine without a cell",
       [](Json& j) {
         // Removing the key, rather than writing a bad value, checks that a machine's cell has no
         // default: the error says the field is missing.
         j[Pointer("/zoneBaseStats/1/productMachineLevelStats/0/productMachineStats/1")].erase(
             "defaultPosition");
       },
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[1].defaultPosition",
       "missing"},
      {"unknown particle",
       [](Json& j) {
         j[Pointer(
             "/zoneBaseStats/4/productMachineLevelStats/0/productMachineStats/0/particleType")] = 3;
       },
       "zoneBaseStats[4].productMachineLevelStats[0].productMachineStats[0].particleType",
       "from 0 to 2"},
      {"line without a product",
       [](Json& j) { j[Pointer("/zoneBaseStats/3/productMachineLevelStats/0/productStats")] = ""; },
       "zoneBaseStats[3].productMachineLevelStats[0].productStats", "name of a product"},
      {"conveyor staff serving a missing machine",
       [](Json& j) { j[Pointer("/zoneBaseStats/4/customBaseStats/0/myMachine")] = "Fryer"; },
       "zoneBaseStats[4].customBaseStats[0].myMachine", "'Fryer'"},
      {"two machines of one name",
       [](Json& j) {
         // The clash is reported at the machine renamed here, by its full path through zone,
         // product line and machine.
         j[Pointer("/zoneBaseStats/3/productMachineLevelStats/0/productMachineStats/0/name")] =
             "Grill 2";
       },
       "zoneBaseStats[3].productMachineLevelStats[0].productMachineStats[0].name", "'Grill 2'"},
      {"unknown upgrade kind",
       [](Json& j) { j[Pointer("/upgradeElmentsList/0/kind")] = "UpgradeCook"; },
       "upgradeElmentsList[0].kind", "UpgradeCook"},
      {"negative price", [](Json& j) { j[Pointer("/upgradeElmentsList/2/_goldCost")] = -5; },
       "upgradeElmentsList[2]._goldCost", "from 0 up"},
      {"price group of a thousand",
       [](Json& j) {
         // A price list holds groups of three digits, lowest first, so each entry must stay within
         // 0 to 999. Here 500 is fine and 1000 would have to carry into a third group.
         j[Pointer("/upgradeElmentsList/2/_goldCost")] = {500, 1000};
       },
       "upgradeElmentsList[2]._goldCost", "from 0 to 999"},
      {"upgrade for a product that does not exist",
       [](Json& j) { j[Pointer("/upgradeElmentsList/3/productType")] = 28; },
       "upgradeElmentsList[3].productType", "from -1 to 27"},
      {"camera bounds crossed",
       [](Json& j) {
         // The minimum corner must lie below and left of the maximum; this one is moved past it.
         j[Pointer("/cameraStats/boundaryMin")] = {9, 3};
       },
       "cameraStats.boundaryMin", "below and left"},
      {"more belt slots than the path holds",
       [](Json& j) { j[Pointer("/conveyorManagerStats/maxGenerator")] = 4; },
       "conveyorManagerStats.maxGenerator", "at least 7 points"},
      {"belt point with two numbers",
       [](Json& j) {
         // Belt points take three coordinates, unlike floor positions, so a pair is refused.
         j[Pointer("/conveyorManagerStats/dataPos/3")] = {9, 4};
       },
       "conveyorManagerStats.dataPos[3]", "[x, y, z]"},
      {"floor tile without a sprite",
       [](Json& j) {
         // Replaces the whole list with one tile, so the index in the expected path is 0 whatever
         // the fixture holds. The position is valid, which leaves the missing sprite as the only
         // error.
         j["floorTiles"] = Json::array({{{"pos", {0, 0}}}});
       },
       "floorTiles[0].bodySprite", "missing"},
      {"floor tile placed by one number",
       [](Json& j) {
         // The sprite is given this time, so the check gets as far as the position.
         j["floorTiles"] = Json::array({{{"bodySprite", "pavement"}, {"pos", 2}}});
       },
       "floorTiles[0].pos", "[x, y]"},
      {"floor tile layer as text",
       [](Json& j) {
         // Sprite and position are both valid here, so only the text in place of a layer number
         // can fail.
         j["floorTiles"] =
             Json::array({{{"bodySprite", "pavement"}, {"pos", {0, 0}}, {"sortinglayer", "Map"}}});
       },
       "floorTiles[0].sortinglayer", "number"},
      {"tutorial of an unknown type",
       [](Json& j) { j[Pointer("/tutorialAutoStats/0/tutorialType")] = 9; },
       "tutorialAutoStats[0].tutorialType", "from 0 to 8"},
  };
  const Json good = ReadFixture("maps/town_0.json");
  for (const Case& c : cases) {
    ExpectError(
        c, "maps/town_0.json", [](const Json& j) { MapStats::FromJson(j, "maps/town_0.json"); },
        good);
  }
}

// Goes through the whole catalogue: an error inside a layout must carry the layout's own file
// name, not map_manager.json, from which the layout was reached.
TEST_F(ContentErrorsTest, ABrokenLayoutStopsTheCatalogueWithTheLayoutsName) {
  auto dir = std::filesystem::temp_directory_path() / "snackbar_content_errors";
  // A run that was cut short may have left the folder behind, and the recursive copy fails on
  // files that already exist.
  std::filesystem::remove_all(dir);
  std::filesystem::copy(maps_test::ContentRoot(), dir, std::filesystem::copy_options::recursive);
  // The stream is a temporary, so it is closed and flushed at the end of this statement, before
  // the catalogue reads the file. The fault is the cell written as text instead of as a pair of
  // numbers.
  std::ofstream(dir / "maps" / "harbour_1.json") << R"({"mapId": 1, "tileMap": "FloorHarbour",
      "zoneBaseStats": [{"kind": "ZoneOrderStats", "orderPosStats": [{"defaultPosition": "3,3"}]}]})";
  // The root must point at the damaged copy before Instance() is called below, since that call
  // does the loading. TearDown restores the root that was set before the test.
  platform::Resources::SetRoot(dir);
  EXPECT_THAT([] { MapManager::Instance(); },
              testing_support::ThrowsContentError(
                  "maps/harbour_1.json", "zoneBaseStats[0].orderPosStats[0].defaultPosition"))
      << "the broken layout was accepted";
  std::filesystem::remove_all(dir);
}
