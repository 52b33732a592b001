// The texts part of the content check (content/content_check.h).
#include "content/content_check.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/field_path.h"
#include "maps/product_stats.h"
#include "maps/theme_dishes.h"
#include "platform/art_catalog.h"
#include "platform/resources.h"

using content::Index;

// Loads the UI table of each listed language, then walks the catalogue and the checked maps and
// passes every text key it meets to `need`. Catalogue fields come first, so a key shared with a
// map is reported on the catalogue. A map's problems go to that map's own list.
void CheckTexts(const MapManager& catalogue, ContentCheckReport& report) {
  // The UI table of each language, by language code.
  std::vector<std::pair<std::string, platform::Json>> tables;
  // If the language list or one of the tables cannot be read, the single problem is reported and
  // the check ends: with a table absent, the keys could not be judged for all languages.
  try {
    const platform::Json languages = platform::Resources::LoadJson("localization/languages");
    for (const platform::Json& l : languages.at("languages")) {
      const std::string code = l.at("code").get<std::string>();
      const platform::Json texts = platform::Resources::LoadJson("localization/" + code);
      // A file without a "UI" section counts as an empty table, so each key is then reported
      // missing for that language.
      tables.emplace_back(code, texts.contains("UI") ? texts["UI"] : platform::Json::object());
    }
  } catch (const platform::ContentError& e) {
    report.catalogueProblems.push_back({e.file(), e.field(), e.problem()});
    return;
  } catch (const platform::Json::exception& e) {
    report.catalogueProblems.push_back({"localization/languages.json", "languages", e.what()});
    return;
  }
  // Shared by the catalogue and all maps, and filled with found and missing keys alike. A key
  // missing from two languages still gives two problems, since the languages are looped over
  // within one call.
  std::set<std::string> checked;
  // Reports a key once, on the first file and field that names it.
  std::function<void(const std::string&, const std::string&, const std::string&,
                     std::vector<ContentProblem>&)>
      need = [&](const std::string& key, const std::string& file, const std::string& field,
                 std::vector<ContentProblem>& problems) {
        // The key is marked before its text is searched for references, which ends the recursion
        // when two texts refer to each other. The std::function type is what lets the lambda call
        // itself by name.
        if (key.empty() || !checked.insert(key).second) return;
        for (const auto& [code, table] : tables) {
          if (!table.contains(key) || !table[key].is_string()) {
            problems.push_back(
                {file, field, "text '" + key + "' is missing from localization/" + code + ".json"});
            continue;
          }
          // Same-table references inside the text.
          const std::string text = table[key].get<std::string>();
          // In "Sell {@dish} now" the marker is at 5 and the brace at 11, so the reference is the
          // 4 characters from 7, "dish". It is checked in all languages and reported on the field
          // that led here. References containing a slash are skipped, and an unclosed marker ends
          // the search.
          for (size_t at = text.find("{@"); at != std::string::npos; at = text.find("{@", at + 2)) {
            const size_t end = text.find('}', at);
            if (end == std::string::npos) break;
            const std::string ref = text.substr(at + 2, end - at - 2);
            if (ref.find('/') == std::string::npos) need(ref, file, field, problems);
          }
        }
      };
  const std::string& cf = catalogue.file;
  for (size_t g = 0; g < catalogue.mapGroupStats.size(); ++g) {
    const auto& themes = catalogue.mapGroupStats[g].mapGroupThemes;
    for (size_t t = 0; t < themes.size(); ++t) {
      need(themes[t].mapName, cf,
           Index("mapGroupStats", g) + "." + Index("mapGroupThemes", t) + ".mapName",
           report.catalogueProblems);
    }
  }
  for (size_t i = 0; i < catalogue.upgradeMerchandises.size(); ++i) {
    need(catalogue.upgradeMerchandises[i].info, cf, Index("upgradeMerchandises", i) + ".info",
         report.catalogueProblems);
  }
  for (size_t i = 0; i < catalogue.customBuffStats.size(); ++i) {
    need(catalogue.customBuffStats[i].title, cf, Index("customBuffStats", i) + ".title",
         report.catalogueProblems);
    need(catalogue.customBuffStats[i].description, cf, Index("customBuffStats", i) + ".description",
         report.catalogueProblems);
  }
  // Products and dish tables are shared between maps, so both sets compare by address and each
  // object is checked on the first map that reaches it.
  std::set<const ProductStats*> products;
  std::set<const ThemeDishes*> dishTables;
  for (MapCheckResult& m : report.maps) {
    const MapStats* map = nullptr;
    for (const MapGroupStats& group : catalogue.mapGroupStats) {
      for (const MapGroupTheme& theme : group.mapGroupThemes) {
        for (const LevelConfigStats& config : theme.levelConfigs) {
          if (config.mapStats->name == m.resourceName) map = config.mapStats;
        }
      }
    }
    // A checked map that no level of the catalogue names has no stats to walk, so its texts are
    // left out.
    if (!map) continue;
    need(map->minimapStats.mapName, m.file, "minimapStats.mapName", m.problems);
    // A theme's dish table, whole: any of its dishes may be sold on one of the theme's maps.
    if (map->dishes && dishTables.insert(map->dishes.get()).second) {
      // Problems name the dish table's file although they are added to the list of the first map
      // that uses the table.
      const std::string file = platform::Resources::FileNameFor(map->dishesName);
      const auto& emoji = platform::EmojiCatalog();
      for (size_t i = 0; i < map->dishes->dishes.size(); ++i) {
        const ThemeDish& dish = map->dishes->dishes[i];
        need(dish.productName, file, Index("dishes", i) + ".productName", m.problems);
        // The icon must equal the name of a catalogue emoji exactly, so an empty icon is reported
        // too unless an emoji has an empty name.
        if (std::none_of(emoji.begin(), emoji.end(),
                         [&](const platform::EmojiArt& a) { return dish.productIcon == a.name; })) {
          m.problems.push_back({file, Index("dishes", i) + ".productIcon",
                                "'" + dish.productIcon + "' is no emoji of the art catalogue"});
        }
      }
    }
    for (size_t i = 0; i < map->upgradeElmentsList.size(); ++i) {
      if (map->upgradeElmentsList[i]) {
        need(map->upgradeElmentsList[i]->_description, m.file,
             Index("upgradeElmentsList", i) + "._description", m.problems);
      }
    }
    for (size_t z = 0; z < map->zoneBaseStats.size(); ++z) {
      const auto* lines =
          map->zoneBaseStats[z] ? ProductLinesOf(map->zoneBaseStats[z].get()) : nullptr;
      if (!lines) continue;
      // On a map with dishes the condition stops before the insert, so the product is not marked
      // as seen and is still checked when a map without dishes sells it.
      for (const ProductMachineLevelStats& line : *lines) {
        // A dressed product's name is its dish's, checked with the table.
        if (map->dishes || !line.productStats || !products.insert(line.productStats.get()).second)
          continue;
        need(line.productStats->productName,
             platform::Resources::FileNameFor(line.productStatsName), "productName", m.problems);
      }
    }
  }
}
