#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "content/content_check.h"
#include "content/sprite_check.h"
#include "grid/grid.h"
#include "hud/hud_columns.h"
#include "maps/catalogue_fixture.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "maps/zone_stats.h"

namespace {

// A small map that passes: a counter seat and a two-seat table in a walled room with a door,
// a line with one machine, a waiter and a guest.
//
//   7 ########
//   6 #LMk...#      L line, M machine (cook stands at k, below it)
//   5 #.k.w..#      w waiter home
//   4 ##S###.#      S counter seat (staff above, guest below); the gap lets the waiter out
//   3 #.o.oo.#      o guest points
//   2 #...TT.#      T table seats
//   1 ##..rr.#      r staff points of the table; the door is at x = 2, 3
//   0 g.......      g guest home and exit
platform::Json GoodMap() {
  return platform::Json::parse(R"({
    "mapId": 0, "tileMap": "Floor",
    "cameraStats": {"defaultX": 0, "defaultY": 0, "sizeBase": 11, "boundaryMax": [0, 0], "boundaryMin": [0, 0]},
    "colliderStats": [
      {"colliderPos": [0, 7]}, {"colliderPos": [1, 7]}, {"colliderPos": [2, 7]}, {"colliderPos": [3, 7]},
      {"colliderPos": [4, 7]}, {"colliderPos": [5, 7]}, {"colliderPos": [6, 7]}, {"colliderPos": [7, 7]},
      {"colliderPos": [0, 6]}, {"colliderPos": [7, 6]}, {"colliderPos": [0, 5]}, {"colliderPos": [7, 5]},
      {"colliderPos": [0, 4]}, {"colliderPos": [1, 4]}, {"colliderPos": [3, 4]}, {"colliderPos": [4, 4]},
      {"colliderPos": [5, 4]}, {"colliderPos": [7, 4]},
      {"colliderPos": [0, 3]}, {"colliderPos": [7, 3]}, {"colliderPos": [0, 2]}, {"colliderPos": [7, 2]},
      {"colliderPos": [0, 1]}, {"colliderPos": [1, 1]}, {"colliderPos": [7, 1]}
    ],
    "zoneBaseStats": [
      {"kind": "ZoneOrderStats",
       "customBaseStats": [{"kind": "CustomGuestStats", "defaultPosition": [0, 0], "outPos": [0, 0]}],
       "orderPosStats": [{"defaultPosition": [2, 4], "posOrder": [0, -1], "posRequestOrder": [0, 1]}],
       "orderPosGroupStats": [{"defaultPosition": [4, 2], "orderPosStats": [
         {"defaultPosition": [4, 2], "posOrder": [0, 1], "posRequestOrder": [0, -1]},
         {"defaultPosition": [5, 2], "posOrder": [0, 1], "posRequestOrder": [0, -1]}]}]},
      {"kind": "ZoneMakeStats",
       "productMachineLevelStats": [{"defaultPosition": [1, 6], "productStats": "products/lv1_m1",
         "productMachineStats": [{"defaultPosition": [2, 6], "makeProductPos": [0, -1]}]}],
       "customBaseStats": [{"kind": "CustomStaffStats", "defaultPosition": [4, 5], "isUnlock": true}]}
    ]
  })");
}

// The map's product comes from the test catalogue, so these checks do not depend on what the
// game ships.
class ContentCheckTest : public maps_test::CatalogueTest {};

std::vector<ContentProblem> Check(const platform::Json& json) {
  Grid grid(8, 8, 1.f);
  auto map = MapStats::FromJson(json, "maps/test.json");
  map->name = "maps/test";
  MapCheckResult result;
  result.file = "maps/test.json";
  CheckReachability(*map, grid, result);
  return result.problems;
}

std::string Describe(const std::vector<ContentProblem>& problems) {
  std::string out;
  for (const auto& p : problems) out += "\n  " + p.Text();
  return out;
}

TEST_F(ContentCheckTest, ReachabilityNamesTheFieldThatCannotBeWalkedTo) {
  using platform::Json;
  struct Case {
    const char* name;
    void (*edit)(Json&);
    std::string field;    // empty: the map passes
    std::string problem;  // part of the message
  };
  const Case cases[] = {
      {"the good map", [](Json&) {}, "", ""},
      {"a counter seat whose guest point is walled in",
       [](Json& m) {
         m["colliderStats"].push_back({{"colliderPos", {1, 3}}});
         m["colliderStats"].push_back({{"colliderPos", {3, 3}}});
         m["colliderStats"].push_back({{"colliderPos", {1, 2}}});
         m["colliderStats"].push_back({{"colliderPos", {2, 2}}});
         m["colliderStats"].push_back({{"colliderPos", {3, 2}}});
       },
       "zoneBaseStats[0].orderPosStats[0].posOrder", "cannot be reached from"},
      {"a seat's guest point on its own blocked cell",
       [](Json& m) {
         m["zoneBaseStats"][0]["orderPosGroupStats"][0]["orderPosStats"][1]["posOrder"] = {0, 0.3};
       },
       "zoneBaseStats[0].orderPosGroupStats[0].orderPosStats[1].posOrder",
       "is blocked by zoneBaseStats[0].orderPosGroupStats[0].orderPosStats[1].defaultPosition"},
      {"a mirrored machine sends its cook to the other side",
       [](Json& m) {
         Json& machine =
             m["zoneBaseStats"][1]["productMachineLevelStats"][0]["productMachineStats"][0];
         machine["makeProductPos"] = {1, 0};
         machine["localScale"] = {-1, 1, 1};
       },
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[0].makeProductPos",
       "is blocked by zoneBaseStats[1].productMachineLevelStats[0].defaultPosition"},
      {"a waiter at home in a closed room",
       [](Json& m) {
         m["zoneBaseStats"][1]["customBaseStats"].push_back(
             {{"kind", "CustomStaffStats"}, {"defaultPosition", {6, 2}}});
         m["colliderStats"].push_back({{"colliderPos", {6, 3}}});
         m["colliderStats"].push_back({{"colliderPos", {6, 1}}});
         m["colliderStats"].push_back({{"colliderPos", {5, 3}}});
         m["colliderStats"].push_back({{"colliderPos", {5, 1}}});
       },
       "zoneBaseStats[1].customBaseStats[1].defaultPosition", "cannot be reached from"},
      {"a guest leaving through the wall",
       [](Json& m) {
         m["zoneBaseStats"][0]["customBaseStats"][0]["outPos"] = {7, 3};
       },
       "zoneBaseStats[0].customBaseStats[0].outPos", "is blocked by colliderStats"},
      {"a collider off the floor blocks nothing",
       [](Json& m) {
         m["colliderStats"].push_back({{"colliderPos", {9, 3}}});
       },
       "colliderStats[25].colliderPos", "off the 8 x 8 floor"},
      {"a standing point off the floor",
       [](Json& m) {
         m["zoneBaseStats"][0]["orderPosStats"][0]["posOrder"] = {0, 9};
       },
       "zoneBaseStats[0].orderPosStats[0].posOrder", "is off the floor"},
  };
  for (const Case& c : cases) {
    Json map = GoodMap();
    c.edit(map);
    const auto problems = Check(map);
    if (c.field.empty()) {
      EXPECT_TRUE(problems.empty()) << c.name << Describe(problems);
      continue;
    }
    const auto hit = std::find_if(problems.begin(), problems.end(), [&](const ContentProblem& p) {
      return p.field == c.field && p.problem.find(c.problem) != std::string::npos;
    });
    EXPECT_NE(hit, problems.end()) << c.name << ": expected " << c.field << " ... " << c.problem
                                   << ", found:" << Describe(problems);
    if (hit != problems.end()) {
      EXPECT_EQ(hit->file, "maps/test.json");
    }
  }
}

// A small belt map that passes: a loop of belt round one line with one machine and its cook,
// a seat below the front run and a cashier by the wall.
//
//   5 BBBBBB        B belt (blocked); the path runs through the cell centres, half a cell a
//   4 BLMk.B          point, front run left to right
//   3 BBBBBB        L line, M machine (its make point on the belt below), k cook
//   2 ..S...        S seat (asks at the belt above, guest below)
//   1 Cp.o..        C cashier (pays at p), o guest point
//   0 g.....        g guest home and exit
platform::Json GoodBeltMap() {
  platform::Json path = platform::Json::array();
  auto run = [&path](float x0, float y0, float x1, float y1) {
    const int steps = static_cast<int>(2 * (std::abs(x1 - x0) + std::abs(y1 - y0)));
    for (int i = 0; i < steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      path.push_back({x0 + t * (x1 - x0), y0 + t * (y1 - y0), 0});
    }
  };
  run(0, 3, 5, 3);
  run(5, 3, 5, 5);
  run(5, 5, 0, 5);
  run(0, 5, 0, 3);
  platform::Json map = platform::Json::parse(R"({
    "mapId": 0, "tileMap": "Floor",
    "cameraStats": {"defaultX": 0, "defaultY": 0, "sizeBase": 11, "boundaryMax": [0, 0], "boundaryMin": [0, 0]},
    "colliderStats": [],
    "zoneBaseStats": [
      {"kind": "ZoneOrderStats",
       "customBaseStats": [{"kind": "CustomGuestConveyorStats", "defaultPosition": [0, 0], "outPos": [0, 0]}],
       "orderPosStats": [{"defaultPosition": [2, 2], "posOrder": [0, -1], "posRequestOrder": [0, 1]}]},
      {"kind": "ZoneConveyorStats",
       "productMachineLevelStats": [{"defaultPosition": [1, 4], "productStats": "products/lv1_m1",
         "productMachineStats": [{"name": "M1", "defaultPosition": [2, 4], "makeProductPos": [0, -1]}]}],
       "customBaseStats": [{"kind": "CustomStaffConveyorStats", "defaultPosition": [3, 4], "myMachine": "M1"}],
       "cashierPosStats": [{"defaultPosition": [0, 1], "posRequest": [1, 0]}]}
    ]
  })");
  for (int x = 0; x <= 5; ++x) {
    map["colliderStats"].push_back({{"colliderPos", {x, 3}}});
    map["colliderStats"].push_back({{"colliderPos", {x, 5}}});
  }
  map["colliderStats"].push_back({{"colliderPos", {0, 4}}});
  map["colliderStats"].push_back({{"colliderPos", {5, 4}}});
  map["conveyorManagerStats"] = {{"dataPos", path}, {"maxGenerator", path.size() / 2}};
  return map;
}

TEST_F(ContentCheckTest, ABeltIsClosedReachesEverySeatAndMachineAndHasItsCooksAndCashier) {
  using platform::Json;
  struct Case {
    const char* name;
    void (*edit)(Json&);
    std::string field;    // empty: the map passes
    std::string problem;  // part of the message
  };
  const Case cases[] = {
      {"the good belt", [](Json&) {}, "", ""},
      {"a seat asking half a cell from the belt",
       [](Json& m) {
         m["zoneBaseStats"][0]["orderPosStats"][0]["posRequestOrder"] = {0, 0.5};
       },
       "zoneBaseStats[0].orderPosStats[0].posRequestOrder", "never reaches a dish"},
      {"a machine handing its dishes to the floor",
       [](Json& m) {
         m["zoneBaseStats"][1]["productMachineLevelStats"][0]["productMachineStats"][0]
          ["makeProductPos"] = {1, 0};
       },
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[0].makeProductPos",
       "never go on the belt"},
      {"a belt whose slots stop short of the loop",
       [](Json& m) {
         Json& path = m["conveyorManagerStats"]["dataPos"];
         path.erase(path.end() - 4, path.end());
         m["conveyorManagerStats"]["maxGenerator"] = path.size() / 2;
       },
       "conveyorManagerStats.dataPos[0]", "not closed"},
      {"a path one point short of its slots",
       [](Json& m) { m["conveyorManagerStats"]["dataPos"].erase(27); },
       "conveyorManagerStats.dataPos", "which need 28"},
      {"no slot at all", [](Json& m) { m["conveyorManagerStats"]["maxGenerator"] = 0; },
       "conveyorManagerStats.maxGenerator", "never cooked"},
      {"no cashier", [](Json& m) { m["zoneBaseStats"][1]["cashierPosStats"] = Json::array(); },
       "zoneBaseStats[1].cashierPosStats", "never pay"},
      {"a machine nobody cooks at",
       [](Json& m) { m["zoneBaseStats"][1]["customBaseStats"][0].erase("myMachine"); },
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[0]", "no belt cook"},
      {"a cashier paid through the wall",
       [](Json& m) {
         m["colliderStats"].push_back({{"colliderPos", {1, 1}}});
       },
       "zoneBaseStats[1].cashierPosStats[0].posRequest", "is blocked by"},
  };
  for (const Case& c : cases) {
    Json map = GoodBeltMap();
    c.edit(map);
    const auto problems = Check(map);
    if (c.field.empty()) {
      EXPECT_TRUE(problems.empty()) << c.name << Describe(problems);
      continue;
    }
    const auto hit = std::find_if(problems.begin(), problems.end(), [&](const ContentProblem& p) {
      return p.field == c.field && p.problem.find(c.problem) != std::string::npos;
    });
    EXPECT_NE(hit, problems.end()) << c.name << ": expected " << c.field << " ... " << c.problem
                                   << ", found:" << Describe(problems);
  }
}

TEST_F(ContentCheckTest, CharactersAZoneNeverSpawnsAreNotWalked) {
  platform::Json map = GoodMap();
  // A guest listed in the kitchen, at home inside the wall: the load skips it, so does the check.
  map["zoneBaseStats"][1]["customBaseStats"].push_back(
      {{"kind", "CustomGuestStats"}, {"defaultPosition", {7, 3}}, {"outPos", {7, 3}}});
  EXPECT_TRUE(Check(map).empty()) << Describe(Check(map));
}

// A sprite the art atlas lacks would be drawn blank; the check names the field asking for it,
// wherever in the layout it is, and passes the same layout with names the atlas has.
TEST_F(ContentCheckTest, SpritesMissingFromTheAtlasAreNamedByTheirField) {
  using Pointer = platform::Json::json_pointer;
  struct Case {
    const char* pointer;
    const char* good;
    const char* field;
  };
  const Case cases[] = {
      {"/mapEnvironmentStats/0/bodySprite", "plant", "mapEnvironmentStats[0].bodySprite"},
      {"/mapEnvironmentStats/1/bodySprite", "lantern", "mapEnvironmentStats[1].bodySprite"},
      {"/floorTiles/0/bodySprite", "pavement", "floorTiles[0].bodySprite"},
      {"/floorTiles/1/bodySprite", "wall_shoji", "floorTiles[1].bodySprite"},
      {"/minimapStats/unlockIcon", "icon_norway", "minimapStats.unlockIcon"},
      {"/upgradeElmentsList/0/_icon", "waiter", "upgradeElmentsList[0]._icon"},
      {"/zoneBaseStats/0/orderPosGroupStats/0/body/bodySkin", "table_low",
       "zoneBaseStats[0].orderPosGroupStats[0].body.bodySkin"},
      {"/zoneBaseStats/0/orderPosGroupStats/0/chairBody/bodySprite", "zabuton",
       "zoneBaseStats[0].orderPosGroupStats[0].chairBody.bodySprite"},
      {"/zoneBaseStats/1/productMachineLevelStats/0/bodySprite", "menu_board",
       "zoneBaseStats[1].productMachineLevelStats[0].bodySprite"},
      {"/zoneBaseStats/1/productMachineLevelStats/0/productMachineStats/0/bodyBoxSprite", "machine",
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[0].bodyBoxSprite"},
      {"/zoneBaseStats/1/productMachineLevelStats/0/productMachineStats/0/bodySprite", "burger",
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[0].bodySprite"},
      {"/zoneBaseStats/1/productMachineLevelStats/0/productMachineStats/0/bodyItemMakeSprite",
       "pan",
       "zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[0].bodyItemMakeSprite"},
  };
  platform::Json good = GoodMap();
  good["mapEnvironmentStats"] = platform::Json::array();
  good["upgradeElmentsList"] = {
      {{"kind", "UpgradeWaiter"}, {"_goldCost", 10}, {"numberCustomer", 1}}};
  for (int i = 0; i < 2; ++i) good["mapEnvironmentStats"].push_back({{"pos", {i, 0}}});
  for (int i = 0; i < 2; ++i) good["floorTiles"].push_back({{"pos", {i, 1}}});
  for (const Case& c : cases) good[Pointer(c.pointer)] = c.good;
  auto run = [](const platform::Json& json) {
    Grid grid(8, 8, 1.f);
    auto map = MapStats::FromJson(json, "maps/test.json");
    MapCheckResult result;
    result.file = "maps/test.json";
    CheckSprites(*map, grid, result);
    return result.problems;
  };
  EXPECT_TRUE(run(good).empty()) << Describe(run(good));
  for (const Case& c : cases) {
    platform::Json json = good;
    json[Pointer(c.pointer)] = "no_such_sprite";
    const auto problems = run(json);
    ASSERT_EQ(problems.size(), 1u) << c.field << Describe(problems);
    EXPECT_EQ(problems[0].field, c.field);
    EXPECT_NE(problems[0].problem.find("'no_such_sprite'"), std::string::npos);
  }
}

class ShippedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
    catalogue_ = MapManager::Load("MapManager");
  }
  void TearDown() override { platform::Resources::SetRoot(oldRoot_); }

  std::filesystem::path oldRoot_;
  std::unique_ptr<MapManager> catalogue_;
};

TEST_F(ShippedContentTest, LooksMustLoadAndTurnAround) {
  platform::Json json = GoodMap();
  json["zoneBaseStats"][1]["productMachineLevelStats"][0]["productStats"] = "products/LV1_M1";
  auto& guests = json["zoneBaseStats"][0]["customBaseStats"];
  guests[0]["skeletonDataAssets"] = "skeletons/our_town_guest_1";
  guests.push_back({{"kind", "CustomGuestStats"},
                    {"skeletonDataAssets", "skeletons/no_such_look"},
                    {"defaultPosition", {1, 0}}});
  // The box has a front only: a character wearing it could not turn its back.
  guests.push_back({{"kind", "CustomGuestStats"},
                    {"skeletonDataAssets", "skeletons/box"},
                    {"defaultPosition", {2, 0}}});
  Grid grid(8, 8, 1.f);
  auto map = MapStats::FromJson(json, "maps/test.json");
  MapCheckResult result;
  result.file = "maps/test.json";
  CheckLooks(*map, grid, result);
  ASSERT_EQ(result.problems.size(), 2u) << Describe(result.problems);
  EXPECT_EQ(result.problems[0].field, "zoneBaseStats[0].customBaseStats[1].skeletonDataAssets");
  EXPECT_NE(result.problems[0].problem.find("does not load"), std::string::npos);
  EXPECT_EQ(result.problems[1].field, "zoneBaseStats[0].customBaseStats[2].skeletonDataAssets");
  EXPECT_NE(result.problems[1].problem.find("no skin \"Back\""), std::string::npos);
}

// The same check `snackbar content check` runs, on the assets the game ships.
TEST_F(ShippedContentTest, EveryStandingPointIsReachableAndEveryLookLoads) {
  const ContentCheckReport report = CheckContent();
  std::string all;
  for (const auto& p : report.catalogueProblems) all += "\n  " + p.Text();
  for (const auto& m : report.maps) all += Describe(m.problems);
  EXPECT_TRUE(report.ok()) << all;
  EXPECT_EQ(report.maps.size(), 21u) << "each layout is checked once";
}

// No bare backdrop shows around a map: its ground covers everything the camera can show,
// panned to either end, on a 16:9 phone and on a tall 20:9 one. The ground sprite is one world
// unit, stretched by its scale.
TEST_F(ShippedContentTest, TheGroundCoversEveryViewOfEveryMap) {
  std::set<const MapStats*> layouts;
  for (const MapGroupStats& group : catalogue_->mapGroupStats)
    for (const MapGroupTheme& theme : group.mapGroupThemes)
      for (const LevelConfigStats& config : theme.levelConfigs) layouts.insert(config.mapStats);
  for (const MapStats* map : layouts) {
    const MapEnvironmentStats* ground = nullptr;
    for (const auto& e : map->floorTiles) {
      if (e.bodySprite.rfind("ground_", 0) == 0) ground = &e;
    }
    ASSERT_NE(ground, nullptr) << map->name;
    const auto& cam = map->cameraStats;
    for (float aspect : {16.f / 9.f, 20.f / 9.f}) {
      const float half = cam.sizeBase * aspect / 2.f;
      const float mid = (cam.boundaryMin.y + cam.boundaryMax.y) / 2.f;
      const float bottom = std::min(cam.boundaryMin.y, mid - half);
      const float top = std::max(cam.boundaryMax.y, mid + half);
      EXPECT_LE(ground->pos.y - ground->scale.y / 2.f, bottom) << map->name << " " << aspect;
      EXPECT_GE(ground->pos.y + ground->scale.y / 2.f, top) << map->name << " " << aspect;
      EXPECT_LE(ground->pos.x - ground->scale.x / 2.f, cam.defaultX - cam.sizeBase / 2.f)
          << map->name;
      EXPECT_GE(ground->pos.x + ground->scale.x / 2.f, cam.defaultX + cam.sizeBase / 2.f)
          << map->name;
    }
    EXPECT_LT(ground->orderLayer, 0) << map->name << ": under the floor tiles";
  }
}

// Every tile of a map is in its floor list, drawn by the one floor generator; decoration
// entries, one generator each, are props only. A tile left among them costs the load three
// frames each.
TEST_F(ShippedContentTest, FirstMapsKeepTheirTilesOutOfTheDecoration) {
  auto isTile = [](const std::string& sprite) {
    for (const char* prefix : {"floor_", "wall", "fence_", "ground_"})
      if (sprite.rfind(prefix, 0) == 0) return true;
    return sprite == "pavement" || sprite == "gravel" || sprite == "snow" || sprite == "door_mat";
  };
  for (const MapGroupTheme& theme : catalogue_->mapGroupStats[0].mapGroupThemes) {
    const MapStats* map = theme.levelConfigs.at(0).mapStats;
    SCOPED_TRACE(map->name);
    for (const auto& e : map->mapEnvironmentStats)
      EXPECT_FALSE(isTile(e.bodySprite)) << e.bodySprite;
    std::set<std::string> kinds;
    for (const auto& t : map->floorTiles) {
      EXPECT_TRUE(isTile(t.bodySprite)) << t.bodySprite;
      kinds.insert(t.bodySprite.substr(0, t.bodySprite.find('_')));
    }
    for (const char* kind : {"ground", "floor", "wall", "fence"})
      EXPECT_TRUE(kinds.count(kind)) << kind;
  }
}

// What the catalogue promises the player: whatever theme comes first, 21 maps that show every
// theme once, each selling one more product line than the last.
// A machine shows what it makes: every open machine carries its line's product as the item
// on its hob, and every product has a cooking effect the machine has.
TEST_F(ShippedContentTest, EveryMachineShowsItsLinesProduct) {
  std::set<MachineProductType> products;
  for (const MapGroupStats& group : catalogue_->mapGroupStats)
    for (const MapGroupTheme& theme : group.mapGroupThemes)
      for (const LevelConfigStats& config : theme.levelConfigs)
        for (const auto& zone : config.mapStats->zoneBaseStats) {
          const auto* lines = ProductLinesOf(zone.get());
          if (!lines) continue;
          for (const ProductMachineLevelStats& line : *lines) {
            ASSERT_NE(line.productStats, nullptr) << line.name;
            products.insert(line.productStats->productType);
            for (const ProductMachineStats& machine : line.productMachineStats) {
              const std::string where = config.mapStats->name + " " + machine.name;
              EXPECT_TRUE(machine.hasItemMake) << where;
              EXPECT_EQ(machine.bodyItemMakeSprite, line.productStats->productIcon) << where;
              EXPECT_GE(static_cast<int>(machine.particleType), 0) << where;
              EXPECT_LE(static_cast<int>(machine.particleType), 2) << where;
            }
          }
        }
  EXPECT_EQ(products.size(), 28u) << "the maps sell every product";
}

// The HUD's side columns never cover a product line: on the reference screen and on any
// portrait one (the view is the map's width at every aspect), every board and machine cell lies
// between the columns wherever the camera pans, since it pans only up and down.
TEST_F(ShippedContentTest, ProductLinesStayClearOfTheHudsSideColumns) {
  const float cellSize =
      Grid::FromJson(platform::Resources::LoadJson("Grid"), "grid.json").CellSize();
  for (const MapGroupStats& group : catalogue_->mapGroupStats)
    for (const MapGroupTheme& theme : group.mapGroupThemes)
      for (const LevelConfigStats& config : theme.levelConfigs) {
        const MapStats& map = *config.mapStats;
        const CameraStats& cam = map.cameraStats;
        const float column = hud_columns::kShare * cam.sizeBase;
        const float left = cam.defaultX - cam.sizeBase / 2.f + column;
        const float right = cam.defaultX + cam.sizeBase / 2.f - column;
        EXPECT_NEAR(cam.boundaryMax.x - cam.boundaryMin.x, cam.sizeBase, 1e-4f) << map.name;
        for (const auto& zone : map.zoneBaseStats) {
          const auto* lines = ProductLinesOf(zone.get());
          if (!lines) continue;
          for (const ProductMachineLevelStats& line : *lines) {
            std::vector<platform::Vector2> cells{line.defaultPosition};
            for (const ProductMachineStats& machine : line.productMachineStats)
              cells.push_back(machine.defaultPosition);
            for (platform::Vector2 cell : cells) {
              const float x = std::trunc(cell.x) * cellSize;
              EXPECT_GE(x - cellSize / 2.f, left - 1e-3f) << map.name << " " << line.name;
              EXPECT_LE(x + cellSize / 2.f, right + 1e-3f) << map.name << " " << line.name;
            }
          }
        }
      }
}

TEST_F(ShippedContentTest, CatalogueRunsThroughEveryThemeWithGrowingMaps) {
  ASSERT_EQ(catalogue_->mapGroupStats.size(), 3u);
  std::set<const MapStats*> layouts;
  for (const MapGroupStats& group : catalogue_->mapGroupStats) {
    for (const MapGroupTheme& theme : group.mapGroupThemes) {
      ASSERT_EQ(theme.levelConfigs.size(), 7u) << theme.mapName;
      int lastStaff = 0, lastGuests = 0, lastSeats = 0;
      for (size_t m = 0; m < theme.levelConfigs.size(); ++m) {
        const LevelConfigStats& config = theme.levelConfigs[m];
        const MapStats& map = *config.mapStats;
        layouts.insert(&map);
        const int levelId = group.GetMapId(map);
        // The opening tutorial is the very first map's and the second map has its own, in every
        // theme they may be played in.
        EXPECT_EQ(config.tutorialStats.empty(), levelId > 1) << map.name << " level " << levelId;

        // Lines LV{m+1}_M1 ... LV{m+1}_M{m+1}, each once.
        std::set<std::string> products;
        size_t lines = 0;
        int staff = 0, guests = 0, seats = 0;
        for (const auto& zone : map.zoneBaseStats) {
          const std::vector<ProductMachineLevelStats>* list = nullptr;
          if (auto* make = dynamic_cast<const ZoneMakeStats*>(zone.get()))
            list = &make->productMachineLevelStats;
          if (auto* indir = dynamic_cast<const ZoneMakeIndirStats*>(zone.get()))
            list = &indir->productMachineLevelStats;
          if (auto* belt = dynamic_cast<const ZoneConveyorStats*>(zone.get()))
            list = &belt->productMachineLevelStats;
          if (list) {
            lines += list->size();
            for (const auto& line : *list) products.insert(line.productStatsName);
            staff += static_cast<int>(zone->customBaseStats.size());
          }
          if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone.get())) {
            guests += static_cast<int>(order->customBaseStats.size());
            seats += static_cast<int>(order->orderPosStats.size());
            for (const auto& table : order->orderPosGroupStats)
              seats += static_cast<int>(table.orderPosStats.size());
          }
        }
        std::set<std::string> expected;
        for (size_t k = 1; k <= m + 1; ++k) {
          expected.insert("products/LV" + std::to_string(m + 1) + "_M" + std::to_string(k));
        }
        EXPECT_EQ(lines, m + 1) << map.name;
        EXPECT_EQ(products, expected) << map.name;
        // Waiters cook on the first maps; chefs and a pass run the kitchen from the middle on,
        // but for the sixth map, which serves from a belt.
        const auto* indir = map.GetZone<ZoneMakeIndirStats>();
        const auto* belt = map.GetZone<ZoneConveyorStats>();
        EXPECT_EQ(indir != nullptr, m >= 3 && m != 5) << map.name;
        EXPECT_EQ(belt != nullptr, m == 5) << map.name;
        if (indir) {
          EXPECT_FALSE(indir->orderTablePosStats.empty()) << map.name;
        }
        if (belt) {
          // A cook per machine and a cashier; the floor's growth goes on from the map before.
          size_t machines = 0;
          for (const auto& line : belt->productMachineLevelStats)
            machines += line.productMachineStats.size();
          EXPECT_EQ(static_cast<size_t>(staff), machines) << map.name;
          EXPECT_FALSE(belt->cashierPosStats.empty()) << map.name;
          EXPECT_GE(guests, seats) << map.name << ": enough guests to fill the seats";
          EXPECT_EQ(map.GetZone<ZoneMakeStats>(), nullptr) << map.name << ": no waiters";
        } else {
          EXPECT_GE(staff, lastStaff) << map.name << ": the cast never shrinks";
          EXPECT_GE(guests, lastGuests) << map.name;
          EXPECT_GT(seats, lastSeats) << map.name << ": every map seats more guests";
          EXPECT_GE(guests, seats) << map.name << ": enough guests to fill the seats";
          lastStaff = staff, lastGuests = guests, lastSeats = seats;
        }

        // Portrait framing: the boundary is exactly the visible width, so the camera only pans
        // up and down; a map is never shown so small that its people are hard to make out.
        const CameraStats& cam = map.cameraStats;
        EXPECT_FLOAT_EQ(cam.boundaryMax.x - cam.boundaryMin.x, cam.sizeBase) << map.name;
        EXPECT_LE(cam.sizeBase, 14.f) << map.name;
        EXPECT_GE(cam.defaultY, cam.boundaryMin.y) << map.name;
        EXPECT_LE(cam.defaultY, cam.boundaryMax.y) << map.name;
      }
    }
  }
  EXPECT_EQ(layouts.size(), 21u) << "one layout per theme and map, shared between the groups";
}

}  // namespace
