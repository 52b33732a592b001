/*
 * Finds the map a layout name stands for in the loaded catalogue, sets up its floor and runs the
 * purchase steps through the economy model with that floor's walking distances.
 */
#include "content/economy_replay.h"

#include <memory>

#include "content/content_check.h"
#include "content/floor_survey.h"

using platform::Vector2;

std::optional<std::vector<ReplayPoint>> ReplayLayout(const std::string& layout,
                                                     const std::vector<ReplayStep>& steps,
                                                     std::string& error) {
  std::unique_ptr<MapManager> catalogue;
  Grid grid;
  ContentProblem problem;
  if (!LoadContent(catalogue, grid, problem)) {
    error = problem.Text();
    return std::nullopt;
  }
  const MapStats* map = nullptr;
  for (const MapGroupStats& group : catalogue->mapGroupStats) {
    for (const MapGroupTheme& theme : group.mapGroupThemes) {
      for (const LevelConfigStats& config : theme.levelConfigs) {
        // The search goes on after a match, so if several level configs carry a map of this name
        // the last one is used.
        if (config.mapStats && config.mapStats->name == layout) map = config.mapStats;
      }
    }
  }
  if (!map) {
    error = layout + ": the catalogue names no such layout";
    return std::nullopt;
  }
  // Takes the problems Build reports about the floor; the replay only needs the walks and drops
  // them.
  MapCheckResult scratch;
  FloorSurvey floor(*map, grid, scratch);
  floor.Build();
  return ReplayEconomy(*map, *catalogue, grid.CellSize(), steps,
                       [&floor](Vector2 a, Vector2 b) { return floor.Walk(a, b); });
}
