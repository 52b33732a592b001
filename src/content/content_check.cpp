#include "content/content_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "content/asset_check.h"
#include "content/field_path.h"
#include "content/floor_survey.h"
#include "content/sprite_check.h"
#include "data/upgrade_merchandise_data.h"
#include "grid/grid_path.h"
#include "hud/main_ui.h"
#include "maps/product_stats.h"
#include "platform/art_catalog.h"
#include "platform/skeleton_data.h"
#include "progression/efficient_operation_templates.h"

namespace {

using content::Index;
using platform::Vector2;

void CheckLookName(const std::string& look, const std::string& file, const std::string& field,
                   std::vector<ContentProblem>& problems) {
  if (look.empty()) return;
  try {
    auto data = platform::SkeletonData::Load(look);
    // Characters switch between these two as they turn (ChangeDirection).
    for (const char* skin : {"Front", "Back"}) {
      if (!data->FindSkin(skin)) {
        problems.push_back({file, field, "look '" + look + "' has no skin \"" + skin + "\""});
      }
    }
  } catch (const platform::ContentError& e) {
    problems.push_back({file, field, "look '" + look + "' does not load: " + e.what()});
  }
}

}  // namespace

bool ContentCheckReport::ok() const {
  return ProblemCount() == 0;
}

int ContentCheckReport::ProblemCount() const {
  size_t n = catalogueProblems.size();
  for (const MapCheckResult& m : maps) n += m.problems.size();
  return static_cast<int>(n);
}

void CheckLooks(const MapStats& map, Grid&, MapCheckResult& result) {
  for (size_t z = 0; z < map.zoneBaseStats.size(); ++z) {
    if (!map.zoneBaseStats[z]) continue;
    const auto& customs = map.zoneBaseStats[z]->customBaseStats;
    for (size_t c = 0; c < customs.size(); ++c) {
      CheckLookName(
          customs[c]->skeletonDataAssets, result.file,
          Index("zoneBaseStats", z) + "." + Index("customBaseStats", c) + ".skeletonDataAssets",
          result.problems);
    }
  }
}

void CheckMapPass(const MapStats& map, MapCheckResult& result) {
  const struct {
    const char* field;
    float gems;
  } tracks[] = {{"normalPassDiamondReward", map.battlePassStats.normalPassDiamondReward},
                {"goldPassDiamondReward", map.battlePassStats.goldPassDiamondReward}};
  for (const auto& track : tracks) {
    if (track.gems >= 1 && std::floor(track.gems) == track.gems) continue;
    result.problems.push_back({result.file, std::string("battlePassStats.") + track.field,
                               "the map pass needs a whole number of gems, at least 1"});
  }
}

const std::vector<MapCheckPass>& MapCheckPasses() {
  // Layout-only passes; the economy and text checks need the catalogue (CheckContent).
  static const std::vector<MapCheckPass> passes = {&CheckReachability, &CheckLooks, &CheckSprites};
  return passes;
}

MapCheckResult CheckMap(const MapStats& map, Grid& grid) {
  MapCheckResult result;
  result.resourceName = map.name;
  result.file = platform::Resources::FileNameFor(map.name);
  for (MapCheckPass pass : MapCheckPasses()) pass(map, grid, result);
  return result;
}

// The catalogue and grid of the current resource root; false with the problem when either fails
// to load.
bool LoadContent(std::unique_ptr<MapManager>& catalogue, Grid& grid, ContentProblem& problem) {
  try {
    catalogue = MapManager::Load("MapManager");
    grid = Grid::FromJson(platform::Resources::LoadJson("Grid"),
                          platform::Resources::FileNameFor("Grid"));
  } catch (const platform::ContentError& e) {
    problem = {e.file(), e.field(), e.problem()};
    return false;
  }
  return true;
}

size_t FreeBoosterMap(const std::vector<LevelConfigStats>& configs) {
  for (size_t m = 0; m < configs.size() && m < kBoosterShownFromMap; ++m) {
    for (const TutorialStats& stage : configs[m].tutorialStats) {
      if (stage.eventChannelNextStage != kAdBoosterTappedChannel) continue;
      // Shown as the map is levelled full: the booster's minutes run into the next map.
      return stage.tutorialType == TutorialType::CHECK_DONE_MAP_UP ? m + 1 : m;
    }
  }
  return kBoosterShownFromMap;
}

namespace {

// What the player of a theme's m-th map takes from play besides the sales.
void ExtrasOfMap(const MapManager& catalogue, size_t m, size_t boosterMap, PlayExtras& extras) {
  extras.freeBooster = m == boosterMap;
  extras.videoBooster = m >= boosterMap;
  // The visitor comes from the second map on; it waits to fly in, and the claim takes a moment.
  constexpr double kVisitorClaimSeconds = 2.2;
  extras.visitorSeconds =
      m >= 1 ? catalogue.randomRewardStats.delayMoveToInSceen + kVisitorClaimSeconds : 0;
  // The Boosts window, its marketing tab and the new-menu pot come with the third map, and the
  // free x2 revenue (its item's minutes) is taken as that map begins.
  extras.marketing = extras.newMenuPots = m >= 2;
  // Stars pay gems from the second map on.
  extras.starGems = m >= 1;
  extras.freeX2Seconds = 0;
  if (m == 2) {
    for (const ItemStats& item : EfficiencyItems()) {
      if (item.type == BuyType::X2_REVENUE) extras.freeX2Seconds = 60.0 * item.value;
    }
  }
}

}  // namespace

ContentCheckReport CheckContent() {
  ContentCheckReport report;
  std::unique_ptr<MapManager> catalogue;
  Grid grid;
  ContentProblem problem;
  const bool loaded = LoadContent(catalogue, grid, problem);
  CheckGameAssets(catalogue.get(), report);
  if (!loaded) {
    report.catalogueProblems.push_back(problem);
    return report;
  }
  for (size_t b = 0; b < catalogue->customBuffStats.size(); ++b) {
    CheckLookName(catalogue->customBuffStats[b].skeletonDataAsset, catalogue->file,
                  Index("customBuffStats", b) + ".skeletonDataAsset", report.catalogueProblems);
  }
  // Each layout once, in the order the catalogue first names it.
  std::map<const MapStats*, size_t> seen;
  for (const MapGroupStats& group : catalogue->mapGroupStats) {
    for (const MapGroupTheme& theme : group.mapGroupThemes) {
      std::vector<size_t> run;
      // Whichever theme comes first, its player meets the free first ad booster where the HUD
      // first offers it.
      const auto& configs = theme.levelConfigs;
      const size_t boosterMap = FreeBoosterMap(configs);
      // The player takes what play offers, as the built-in player does, and carries its gems
      // and perks from map to map.
      PlayExtras extras;
      double gems = 0;
      for (size_t m = 0; m < configs.size(); ++m) {
        const LevelConfigStats& config = configs[m];
        const MapStats* map = config.mapStats;
        ExtrasOfMap(*catalogue, m, boosterMap, extras);
        BuyPerks(*catalogue, extras, gems);
        auto [it, fresh] = seen.emplace(map, report.maps.size());
        if (fresh) {
          report.maps.push_back(CheckMap(*map, grid));
          MapCheckResult& result = report.maps.back();
          CheckEconomy(*map, *catalogue, result);
          CheckMapPass(*map, result);
          if (group.mapGroupId == 0 && m == 0) CheckFreeFirstUpgrade(*map, result);
          // The estimate walks the same floor the reachability check searched.
          MapCheckResult scratch;
          FloorSurvey floor(*map, grid, scratch);
          floor.Build();
          result.economy = EstimateEconomy(
              *map, *catalogue, grid.CellSize(),
              [&floor](Vector2 a, Vector2 b) { return floor.Walk(a, b); }, extras);
        }
        gems += report.maps[it->second].economy.gems;
        run.push_back(it->second);
      }
      // A theme's maps play in a row within a group; groups share the layouts, so the first
      // group's runs hold every layout once.
      if (group.mapGroupId == 0) report.themeRuns.push_back(std::move(run));
    }
  }
  CheckCatalogueEconomy(*catalogue, report);
  CheckCatalogueSprites(*catalogue, report);
  CheckTexts(*catalogue, report);
  CheckPacing(report);
  return report;
}
