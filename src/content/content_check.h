#pragma once
// The designer's safety net: loads the whole catalogue with the game's own loaders and checks
// what loading alone cannot see. Run by `snackbar content check` and by a test on the shipped
// assets.
//
// Checks, per map layout (each layout once, however many groups and themes list it):
//  - reachability: every standing point (guests' and staff points of order positions and
//    seats, cooks' points of machines, both sides of pass tables, cashiers, every home and exit
//    cell) can be walked to from every home and exit cell, with the floor blocked exactly as the
//    map load blocks it and searched with GridPath;
//  - references: every character look a spawned character names loads;
//  - sprites: every sprite the layout names, and every sprite of its characters' looks, is in
//    the art atlas (content/sprite_check.h).
// A map's layout checks are passes over its layout (MapCheckPass). With the catalogue at hand,
// CheckContent adds the economy (products agree with the star thresholds, upgrades make sense,
// the greedy player's estimate held to the pacing targets) and the texts content names.
// Each part has its file: floor_survey (reachability), economy_check, text_check, pacing_check;
// content_check.cpp is the driver.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/economy_estimate.h"
#include "grid/grid.h"
#include "maps/map_manager.h"

struct ContentProblem {
  std::string file;
  std::string field;  // path inside the file, e.g. "zoneBaseStats[0].orderPosStats[2].posOrder"
  std::string problem;

  std::string Text() const { return file + ": " + field + ": " + problem; }
};

// What the check found on one layout.
struct MapCheckResult {
  std::string resourceName;   // "maps/our_town_1"
  std::string file;           // "maps/our_town_1.json"
  int width = 0, height = 0;  // cells spanned by the layout's obstacles and points
  int standingPoints = 0;     // distinct target cells
  int homeCells = 0;          // distinct source cells
  int paths = 0;              // searches run
  std::vector<ContentProblem> problems;
  EconomyEstimate economy;  // filled by CheckContent, which has the catalogue

  bool ok() const { return problems.empty(); }
};

struct ContentCheckReport {
  std::vector<ContentProblem> catalogueProblems;  // the catalogue itself did not load, or its looks
  std::vector<MapCheckResult> maps;               // in catalogue order
  // Pacing, per theme of the first group: its maps' indices into `maps`, in play order.
  std::vector<std::vector<size_t>> themeRuns;

  bool ok() const;
  int ProblemCount() const;
};

// One check over one layout; adds what it finds to `result`.
using MapCheckPass = void (*)(const MapStats& map, Grid& grid, MapCheckResult& result);

void CheckReachability(const MapStats& map, Grid& grid, MapCheckResult& result);
void CheckLooks(const MapStats& map, Grid& grid, MapCheckResult& result);

// Both tracks of the map pass pay whole gems, at least one, on every shipped map (the pass
// shows the rewards as they are and pays them truncated).
void CheckMapPass(const MapStats& map, MapCheckResult& result);

// The passes run on every map, in order.
const std::vector<MapCheckPass>& MapCheckPasses();

// Checks one layout with every pass.
MapCheckResult CheckMap(const MapStats& map, Grid& grid);

// The product lines agree with the catalogue's star thresholds (a line is full when its top
// level and its last star coincide), each machine opens at a star the line reaches, and the
// upgrades name products the map sells and staff, seats and tables it has locked, each with a
// text of its own.
void CheckEconomy(const MapStats& map, const MapManager& catalogue, MapCheckResult& result);
// The first entry of a map the game can open on (any theme's first map) is captioned free in
// the list; it must cost nothing.
void CheckFreeFirstUpgrade(const MapStats& map, MapCheckResult& result);

// The game-wide values keep the game moving: the merchandise multipliers the game applies
// before a line is bought (ad booster, offline, tips, guest speed, ad rewards) start above 0,
// chances stay within 100 % at the top level, helpers' factors and the offline cap are above 0.
void CheckCatalogueEconomy(const MapManager& catalogue, ContentCheckReport& report);

// Every text key the catalogue, the layouts and the products name (theme and map names,
// merchandise and helper texts, upgrade descriptions, product names) is an entry of the UI table
// in every language of localization/languages.json; references to other entries ({@key})
// inside those texts must exist too.
void CheckTexts(const MapManager& catalogue, ContentCheckReport& report);

// Holds the estimated pace of each theme's maps to the targets; problems go to the maps.
void CheckPacing(ContentCheckReport& report, const PacingTargets& targets = {});

// The HUD offers the ad booster from this map of a theme on, unless a stage shows it earlier.
inline constexpr size_t kBoosterShownFromMap = 2;
// The map of a theme (index in `configs`) that the free first ad booster is counted on: where a
// stage points at the booster, or the next map when that stage waits for the map to be levelled
// full; else the first map the HUD offers it on.
size_t FreeBoosterMap(const std::vector<LevelConfigStats>& configs);

// Loads "MapManager" and "Grid" from the current resource root and checks every map.
// Load failures are reported, not thrown.
ContentCheckReport CheckContent();

// The catalogue and grid of the current resource root; false with the problem when either
// fails to load.
bool LoadContent(std::unique_ptr<MapManager>& catalogue, Grid& grid, ContentProblem& problem);
