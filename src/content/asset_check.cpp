/*
 * Loads the game's side files and language tables and turns each loader exception into an entry of
 * the report's catalogue problems. The language check works in stages: it reads the list of
 * languages, loads each one's tables, compares their keys, and then looks up the tutorial texts
 * that the catalogue and its layouts name. Each stage builds on the one before, so a bad language
 * list ends the check, while a bad table file only takes that language out of the key comparison.
 * Texts are compared by table and key, not by wording.
 */
#include "content/asset_check.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "platform/resources.h"

namespace {

using platform::ContentReader;
using platform::Json;

void Add(std::vector<ContentProblem>& problems, const platform::ContentError& e) {
  problems.push_back({e.file(), e.field(), e.problem()});
}

// One language's tables: table name -> keys.
using Tables = std::map<std::string, std::set<std::string>>;

// Throws at the first bad entry, so a file yields either all its tables or one problem. A table
// without entries leaves no trace in the result, because the map entry is made only when a key is
// inserted.
Tables ReadTables(const std::string& code) {
  const std::string resource = "localization/" + code;
  const Json json = platform::Resources::LoadJson(resource);
  const ContentReader root(json, platform::Resources::FileNameFor(resource));
  if (!json.is_object()) root.Fail("", "expected an object of tables");
  Tables tables;
  for (const auto& [table, entries] : json.items()) {
    if (!entries.is_object()) root.Fail(table, "expected an object of texts");
    const ContentReader t = root.Child(table);
    for (const auto& [key, text] : entries.items()) {
      t.Get<std::string>(key);  // a text, or a problem naming the entry
      tables[table].insert(key);
    }
  }
  return tables;
}

// Adds one problem per language that lacks the key, all pointing at the field that names the text
// rather than at the language file. An empty key means the stage has no text and passes.
void NeedTutorialText(const std::vector<std::pair<std::string, Tables>>& languages,
                      const std::string& key, const std::string& file, const std::string& field,
                      std::vector<ContentProblem>& problems) {
  if (key.empty()) return;
  for (const auto& [code, tables] : languages) {
    auto table = tables.find("Tutorial");
    if (table == tables.end() || !table->second.count(key)) {
      problems.push_back(
          {file, field,
           "text 'Tutorial/" + key + "' is missing from localization/" + code + ".json"});
    }
  }
}

}  // namespace

void CheckLanguageTables(const MapManager* catalogue, ContentCheckReport& report) {
  auto& problems = report.catalogueProblems;
  std::vector<std::pair<std::string, Tables>> languages;
  std::string fallback;
  // Without a sound list there is nothing to say which files to read, so any fault in it is
  // reported alone and ends the check.
  try {
    const Json json = platform::Resources::LoadJson("localization/languages");
    const ContentReader root(json, platform::Resources::FileNameFor("localization/languages"));
    fallback = root.Get<std::string>("fallback");
    auto list = root.Array("languages");
    if (list.empty()) root.Fail("languages", "expected at least one language");
    for (const ContentReader& l : list) {
      const std::string code = l.Get<std::string>("code");
      // Read only for its exception: a language without a name is refused even though the name is
      // not used here.
      l.Get<std::string>("name");
      // The code becomes part of a resource path, so separators and dots are refused: "en" passes,
      // while "../en" and "en.json" do not.
      if (code.empty() || code.find_first_of("/\\.") != std::string::npos) {
        l.Fail("code", "expected a language code such as \"en\", found '" + code + "'");
      }
      languages.emplace_back(code, Tables{});
    }
    bool found = false;
    for (const auto& [code, tables] : languages) found |= code == fallback;
    if (!found) root.Fail("fallback", "'" + fallback + "' is not one of the languages");
  } catch (const platform::ContentError& e) {
    Add(problems, e);
    return;
  }
  std::set<std::string> unread;  // reported already; their keys are not compared
  for (auto& [code, tables] : languages) {
    try {
      // The assignment happens only when the whole file has been read, so a language that fails
      // keeps its empty tables and adds no keys to the union below.
      tables = ReadTables(code);
    } catch (const platform::ContentError& e) {
      Add(problems, e);
      unread.insert(code);
    }
  }
  // Every language holds every text any language has: a text only some have shows as its key,
  // or in the fallback language, to the others' players.
  std::map<std::pair<std::string, std::string>, std::string> all;  // (table, key) -> a holder
  for (const auto& [code, tables] : languages) {
    for (const auto& [table, keys] : tables) {
      // try_emplace keeps the first holder, so the message names the earliest language in the list
      // that has the text.
      for (const std::string& key : keys) all.try_emplace({table, key}, code);
    }
  }
  for (const auto& [code, tables] : languages) {
    if (unread.count(code)) continue;
    const std::string file = platform::Resources::FileNameFor("localization/" + code);
    // If "en" has the key "move" in the table "Tutorial" and "fr" lacks it, the problem is filed
    // under the "fr" file with the field "Tutorial.move". A table that is missing altogether gives
    // one problem for each of its keys.
    for (const auto& [entry, holder] : all) {
      auto own = tables.find(entry.first);
      if (own == tables.end() || !own->second.count(entry.second)) {
        problems.push_back({file, entry.first + "." + entry.second,
                            "missing; localization/" + holder + ".json has it"});
      }
    }
  }
  // The languages have been compared with each other by now; only the tutorial texts need the
  // catalogue.
  if (!catalogue) return;
  auto index = [](const std::string& list, size_t i) {
    return list + "[" + std::to_string(i) + "]";
  };
  for (size_t g = 0; g < catalogue->mapGroupStats.size(); ++g) {
    const auto& themes = catalogue->mapGroupStats[g].mapGroupThemes;
    for (size_t t = 0; t < themes.size(); ++t) {
      const auto& configs = themes[t].levelConfigs;
      for (size_t c = 0; c < configs.size(); ++c) {
        // Builds the path of the config inside the catalogue file, such as
        // mapGroupStats[0].mapGroupThemes[1].levelConfigs[2], to which the stage and its message
        // field are added.
        const std::string cf = index("mapGroupStats", g) + "." + index("mapGroupThemes", t) + "." +
                               index("levelConfigs", c);
        for (size_t s = 0; s < configs[c].tutorialStats.size(); ++s) {
          NeedTutorialText(languages, configs[c].tutorialStats[s].message, catalogue->file,
                           cf + "." + index("tutorialStats", s) + ".message", problems);
        }
      }
    }
  }
  // Texts named by a layout are reported against that layout's own file, though they are counted
  // among the catalogue problems.
  for (const auto& [name, map] : catalogue->Maps()) {
    const std::string file = platform::Resources::FileNameFor(name);
    for (size_t s = 0; s < map->tutorialStats.size(); ++s) {
      NeedTutorialText(languages, map->tutorialStats[s].message, file,
                       index("tutorialStats", s) + ".message", problems);
    }
    for (size_t s = 0; s < map->tutorialAutoStats.size(); ++s) {
      NeedTutorialText(languages, map->tutorialAutoStats[s].message, file,
                       index("tutorialAutoStats", s) + ".message", problems);
    }
  }
}

void CheckGameAssets(const MapManager* catalogue, ContentCheckReport& report) {
  // The game falls back to its built-in event table and the default save name; a designer's
  // file that it silently ignores is still broken.
  try {
    // Called for its exceptions alone. Each loader has its own try block, so a broken event table
    // does not hide a bad save name or stop the language check.
    GameManager::Load(GameManager::kResourceName);
  } catch (const platform::ContentError& e) {
    Add(report.catalogueProblems, e);
  }
  try {
    DataManager::ReadFileName();
  } catch (const platform::ContentError& e) {
    Add(report.catalogueProblems, e);
  }
  CheckLanguageTables(catalogue, report);
}
