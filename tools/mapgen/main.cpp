// Writes the map layouts, the catalogue's map groups and the character looks from the
// descriptions in tools/layouts/ and tools/economy/:
//
//   snackbar_mapgen ROOT          write ROOT/assets/... from ROOT/tools/layouts/...
//   snackbar_mapgen --check ROOT  exit 1 (listing the files) when the committed files differ
//
// It also writes the products (assets/products/) and the star thresholds from the economy
// description tools/economy/economy.json, and the dish tables of the themes that have their own
// dishes (assets/dishes/). Of the catalogue file assets/map_manager.json only the map groups and
// the economy's fields are written here, every other field is kept as it is.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "floor_plan.h"
#include "json_format.h"
#include "looks.h"
#include "products.h"

namespace fs = std::filesystem;
using mapgen::Json;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Json ReadJson(const fs::path& path) {
  try {
    return Json::parse(ReadText(path));
  } catch (const Json::parse_error& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

// Output files by path relative to the root, in the order they were made.
using Outputs = std::vector<std::pair<std::string, std::string>>;

Json Tutorial(const Json& stages, float firstLineY) {
  Json out = Json::array();
  for (Json stage : stages) {
    // "firstLine": the camera moves to the map's first product line.
    if (stage.contains("cameraMoveY") && stage["cameraMoveY"] == "firstLine") {
      stage["cameraMoveY"] = firstLineY;
    }
    out.push_back(std::move(stage));
  }
  return out;
}

Outputs Generate(const fs::path& root) {
  const fs::path layouts = root / "tools" / "layouts";
  const Json grid = ReadJson(root / "assets" / "grid.json");
  const float cellSize = grid.at("cellSize").get<float>();
  const int gridWidth = grid.at("width").get<int>(), gridHeight = grid.at("height").get<int>();
  const Json catalogue = ReadJson(layouts / "catalogue.json");

  // The map pass pays per mapId, alike in every theme.
  const Json& battlePass = catalogue.at("battlePass");
  if (!battlePass.is_array() || battlePass.size() != 7) {
    throw std::runtime_error((layouts / "catalogue.json").string() +
                             ": battlePass needs one entry per mapId 0 to 6");
  }

  Outputs out;
  const fs::path economyFile = root / "tools" / "economy" / "economy.json";
  mapgen::GeneratedEconomy economy =
      mapgen::GenerateEconomy(ReadJson(economyFile), economyFile.string());
  for (auto& product : economy.products) {
    out.push_back({product.file, mapgen::FormatJson(product.json)});
  }
  // Per theme, its seven maps in order.
  struct Theme {
    mapgen::ThemeKit kit;
    std::vector<mapgen::GeneratedMap> maps;
  };
  std::vector<Theme> themes;
  for (const Json& name : catalogue.at("themes")) {
    const fs::path file = layouts / name.get<std::string>();
    const Json description = ReadJson(file);
    Theme theme{mapgen::ReadThemeKit(description, file.string()), {}};
    if (theme.kit.themeType != static_cast<int>(themes.size())) {
      throw std::runtime_error(file.string() + ": themes must be listed in ThemeType order");
    }
    // A theme with its own dishes cooks them on its machines and names them in its upgrades;
    // the product files (economy) stay shared.
    Json art = catalogue.value("productArt", Json::object());
    const std::string dishTable = "dishes/" + theme.kit.theme;
    const bool ownDishes = !theme.kit.dishes.empty();
    if (ownDishes) {
      out.push_back(
          {"assets/" + dishTable + ".json",
           mapgen::FormatJson(mapgen::GenerateDishes(theme.kit.dishes, economy, file.string()))});
      for (const auto& [type, dish] : theme.kit.dishes.items()) {
        Json look{{"item", dish.at("item")}, {"particle", dish.value("particle", 0)}};
        if (dish.contains("icon")) look["icon"] = dish.at("icon");
        art[type] = std::move(look);
      }
    }
    for (const Json& m : description.at("maps")) {
      const mapgen::MapIntent intent = mapgen::ReadMapIntent(m, file.string());
      if (intent.mapId != static_cast<int>(theme.maps.size())) {
        throw std::runtime_error(file.string() + ": maps must be listed by mapId from 0");
      }
      mapgen::GeneratedMap map = mapgen::GenerateMap(theme.kit, intent, art, cellSize);
      const Json& colliders = map.json["colliderStats"];
      int top = 0, right = 0;
      for (const Json& c : colliders) {
        right = std::max(right, c["colliderPos"][0].get<int>());
        top = std::max(top, c["colliderPos"][1].get<int>());
      }
      if (right >= gridWidth || top >= gridHeight) {
        throw std::runtime_error(map.resourceName + " needs " + std::to_string(right + 1) + " x " +
                                 std::to_string(top + 1) + " cells; assets/grid.json has " +
                                 std::to_string(gridWidth) + " x " + std::to_string(gridHeight));
      }
      if (ownDishes) map.json["dishes"] = dishTable;
      map.json["upgradeElmentsList"] =
          mapgen::GenerateUpgrades(map.json, economy, theme.kit.dishes);
      // The game's very first upgrade is captioned free, so it costs nothing; any theme's first
      // map can be the game's first.
      if (intent.mapId == 0 && !map.json["upgradeElmentsList"].empty()) {
        map.json["upgradeElmentsList"][0]["_goldCost"] = 0;
      }
      const Json& pass = battlePass.at(static_cast<size_t>(intent.mapId));
      map.json["battlePassStats"] =
          Json{{"normalPassDiamondReward", pass.at("normalPassDiamondReward")},
               {"goldPassDiamondReward", pass.at("goldPassDiamondReward")}};
      out.push_back({"assets/" + map.resourceName + ".json", mapgen::FormatJson(map.json)});
      theme.maps.push_back(std::move(map));
    }
    themes.push_back(std::move(theme));
  }

  // Every group offers every theme with the same seven layouts; each map keeps its own save
  // (level id 7 * group + map). The opening tutorial belongs to the very first map only; the
  // second map of each theme has a short one of its own.
  const int groups = catalogue.at("groups").get<int>();
  Json mapGroups = Json::array();
  for (int g = 0; g < groups; ++g) {
    Json themeList = Json::array();
    for (const Theme& theme : themes) {
      Json configs = Json::array();
      for (const mapgen::GeneratedMap& map : theme.maps) {
        Json config{{"mapStats", map.resourceName}};
        if (g == 0 && map.json["mapId"] == 0) {
          config["tutorialStats"] = Tutorial(catalogue.at("tutorial"), map.firstLineY);
        } else if (g == 0 && map.json["mapId"] == 1) {
          // The second map keeps the ad booster and the perks hidden until its stages show them.
          config["tutorialStats"] = Tutorial(catalogue.at("secondMapTutorial"), map.firstLineY);
        }
        configs.push_back(std::move(config));
      }
      themeList.push_back(Json{{"themeType", theme.kit.themeType},
                               {"mapName", "theme_" + theme.kit.theme},
                               {"mapIcon", theme.kit.mapIcon},
                               {"mapBanner", theme.kit.mapBanner},
                               {"levelConfigs", std::move(configs)}});
    }
    mapGroups.push_back(Json{{"mapGroupId", g}, {"mapGroupThemes", std::move(themeList)}});
  }

  Json manager = ReadJson(root / "assets" / "map_manager.json");
  for (const auto& [key, value] : economy.catalogue.items()) manager[key] = value;
  manager["productLevels"] = std::move(economy.productLevels);
  manager["mapGroupStats"] = std::move(mapGroups);
  out.push_back({"assets/map_manager.json", mapgen::FormatJson(manager)});

  const fs::path looksFile = layouts / catalogue.at("looks").get<std::string>();
  for (const auto& look : mapgen::GenerateLooks(ReadJson(looksFile), looksFile.string())) {
    out.push_back({"assets/" + look.file, mapgen::FormatJson(look.json)});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool check = false;
  if (!args.empty() && args[0] == "--check") {
    check = true;
    args.erase(args.begin());
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: snackbar_mapgen [--check] SOURCE_ROOT\n");
    return 2;
  }
  const fs::path root = args[0];
  try {
    const Outputs outputs = Generate(root);
    int stale = 0;
    for (const auto& [file, text] : outputs) {
      const fs::path path = root / file;
      const bool same = fs::exists(path) && ReadText(path) == text;
      if (check) {
        if (!same) {
          std::printf("%s differs from what tools/layouts describes\n", file.c_str());
          ++stale;
        }
        continue;
      }
      if (same) continue;
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << text;
      std::printf("wrote %s\n", file.c_str());
    }
    if (check && stale > 0) {
      std::printf("%d file(s) out of date: run  cmake --build --preset release --target layouts\n",
                  stale);
      return 1;
    }
    if (check) std::printf("%zu generated files match tools/layouts\n", outputs.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "snackbar_mapgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
